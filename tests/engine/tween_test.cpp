/*
 * Plays tweens for set times and compares where the object stands, and which marks the callbacks
 * left, with values worked out by hand. The callbacks add letters to one string, so it shows both
 * which of them ran and in what order. The shared box is switched off throughout, as tweens are
 * meant to run regardless.
 */
#include "engine/core/time.h"
#include "engine/tweens/tweens.h"
#include "support/run_test.h"

namespace Engine {
namespace {

class TweenTest : public Testing::RunTest {
protected:
    Action<> Note(char mark) {
        return {this, [this, mark] { Notes += mark; }};
    }
    float X() const { return Box->LocalPosition().x; }

    Ref<SceneObject> Box = Inactive();
    std::string Notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutWhileItsObjectIsOff) {
    Tweens::LocalMoveX(*Box, 10, 1).SetDelay(1).OnStart(Note('s')).OnComplete(Note('c'));
    Play(0.5);
    // Moved during the delay, so the tween has to start from 2. Half way through its second the
    // default ease has covered 0.75 of the way: 2 + 8 * 0.75 = 8. A start read at creation would
    // give 7.5.
    Box->SetLocalPosition({2, 0, 0});
    EXPECT_EQ(Notes, "");
    Play(1);
    EXPECT_NEAR(X(), 8, 1e-3);
    Play(0.5);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(Notes, "sc");
}

TEST_F(TweenTest, NeverCompletesWhenKilledOrOrphaned) {
    Scope link;
    SceneObject& doomed = Inactive();
    Tweens::Scale(*Box, 2, 1).OnComplete(Note('k'));
    Tweens::Scale(doomed, 2, 1).OnComplete(Note('d'));
    Tweens::Timer(*this, 1, Note('l')).SetLink(link);
    Tweens::Timer(*this, 1, Note('+'));
    Play(0.5);
    // Three of the four end before their second is up: one by Kill, one with its object, one by
    // renewing its link. Just the plain timer is left to add its mark.
    Tweens::Kill(*Box);
    doomed.Destroy();
    link.Renew();
    Play(1);
    EXPECT_EQ(Notes, "+");
}

TEST_F(TweenTest, ASpeedBasedYoyoGoesOutBackAndOutAgain) {
    // The 2 is a speed here, so a leg of 4 units takes 2 seconds and three legs take 6. Samples
    // every 1.5 seconds give 3 going out, 2 coming back, 1 going out again, then 4, where it
    // stays.
    Tweens::LocalMoveX(*Box, 4, 2).SetSpeedBased().SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    for (const float expected : {3, 2, 1, 4, 4}) {
        Play(1.5);
        EXPECT_NEAR(X(), expected, 1e-3);
    }
}

TEST_F(TweenTest, ASequenceKeepsItsOrderThroughLoopsPausesAndRestarts) {
    const Sequence sequence = Tweens::NewSequence(*Box);
    // The join makes this step as long as its longer tween, 1 second. With the pause and the
    // second move a round lasts 2 seconds, so 1.25 falls in the pause and 2.25 in the second
    // round, after "aza".
    sequence.AppendCallback(Note('a')).Append(Tweens::LocalMoveX(*Box, 1, 0.5f)).Join(Tweens::Scale(*Box, 3, 1));
    sequence.AppendInterval(0.5f).Append(Tweens::LocalMoveX(*Box, 5, 0.5f)).AppendCallback(Note('z'));
    sequence.SetLoops(LoopForever);
    Play(1.25);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(Box->LocalScale(), Vec3(3));
    Play(1);
    EXPECT_EQ(Notes, "aza");

    sequence.Pause();
    Play(5);
    // Restart also lifts the pause: the first callback runs again within a frame.
    sequence.Restart();
    Frames();
    EXPECT_EQ(Notes, "azaa");
}

TEST_F(TweenTest, OnlyUnscaledTweensPlayWhileTimeStandsStill) {
    Time::SetScale(0);
    Tweens::Timer(*this, 0.5f, Note('g'));
    Tweens::Timer(*this, 0.5f, Note('r')).SetUnscaled();
    Play(1);
    EXPECT_EQ(Notes, "r");
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsAtRest) {
    Tweens::ShakePosition(*Box, {.Duration = 1, .Strength = 2});
    float furthest = 0;
    // Measures before each frame, so the 61st look comes after 60 frames, at the end of the 1
    // second.
    for (int i = 0; i < 61; ++i, Frames()) furthest = std::max(furthest, Length(Box->LocalPosition()));
    EXPECT_NEAR(furthest, 2, 0.01);
    EXPECT_LT(Length(Box->LocalPosition()), 1e-5f);
}

TEST(EaseTest, EveryEaseRunsWithoutAJumpFromZeroToOne) {
    // InOutBounce has to stay the last ease, or those declared after it go untested.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto at = [index](int step) {
            return Evaluate(static_cast<Ease>(index), static_cast<float>(step) / 1000);
        };
        EXPECT_EQ(at(0), 0);
        EXPECT_EQ(at(1000), 1);
        // A step of 0.001 may change the value by up to 0.05, which leaves room for steep eases
        // but not for a break.
        for (int step = 0; step < 1000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.05) << index << " at " << step;
    }
}

}  // namespace
}  // namespace Engine
