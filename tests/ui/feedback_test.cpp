/*
 * Checks the visual feedback of the game: bars, coins, faces, arrows, waves, the tutorial hand and
 * a reusable list. Widgets are wired up under an inactive scene, Start wakes them, and the tests
 * then play set stretches of time and look at visibility, direction or object counts. Many tests
 * interrupt a running or delayed effect and wait long enough for a leftover step to show itself.
 * The wait lengths are therefore part of each check and depend on the widgets' own durations.
 */
#include <gmock/gmock.h>

#include "content/hud/flying_pictures.h"
#include "content/hud/pointers.h"
#include "content/kit/elements.h"
#include "engine/rendering/camera.h"
#include "support/run_test.h"
#include "ui/bars/delayer.h"
#include "ui/pointers/hand_ui.h"
#include "ui/pointers/tutor_arrow.h"
#include "ui/visuals/scene_visuals.h"
#include "ui/widgets/data_group.h"
#include "ui/widgets/emoji_bubble.h"

namespace Content {
namespace {

class FeedbackTest : public Testing::RunTest {
protected:
    void Start() {
        Scene.SetActive(true);
        Frames();
    }
    // The widget and its CanvasGroup go on the parent of the fill, so hiding or fading the widget
    // takes the whole bar along and not just the coloured part.
    template <class Widget = ProgressBarWidget>
    Widget& AddWidget() {
        Image& fill = AddBar(Screen, Palette::Green, {{}, {100, 20}});
        SceneObject& track = *fill.Object().Parent();
        auto& widget = track.Add<Widget>();
        widget.Bar = fill;
        widget.CanvasGroup = track.Add<CanvasGroup>();
        return widget;
    }

    SceneObject& Scene = Inactive();
    SceneObject& Screen = AddScreenCanvas(Scene, "Screen", 0);
};

TEST_F(FeedbackTest, ABarThatIsShownAgainWhileFadingStaysOn) {
    ProgressBarWidget& bar = AddWidget();
    Start();
    bar.SetActive(false);
    Play(0.1);
    // Interrupts the fade after 0.1 seconds. An undisturbed hide is over within 0.3, so the 1
    // second wait would expose an old fade that still switched the bar off.
    bar.SetActive(true);
    Play(1);
    EXPECT_TRUE(bar.Object().IsActiveSelf() && bar.CanvasGroup->Alpha == 1);
    bar.SetActive(false);
    Play(0.3);
    EXPECT_FALSE(bar.Object().IsActiveSelf());
}

TEST_F(FeedbackTest, ASelfHidingBarShowsOnlyWhileItIsFed) {
    auto& bar = AddWidget<ProgressBarAutoDisableWidget>();
    Start();
    EXPECT_EQ(bar.CanvasGroup->Alpha, 0);
    // The same value is fed each frame, so it is the call that keeps the bar visible, not a change
    // in progress. Once the calls stop, the bar is gone within 0.4 seconds.
    for (int frame = 0; frame < 30; ++frame, Frames()) bar.SetProgress(0.5f);
    EXPECT_EQ(bar.CanvasGroup->Alpha, 1);
    Play(0.4);
    EXPECT_EQ(bar.CanvasGroup->Alpha, 0);
}

TEST_F(FeedbackTest, ADelayerPacesWhatIsAskedForAndDrainsWhenItIsNot) {
    auto& delayer = Scene.Add<Delayer>();
    delayer.Bar = AddWidget();
    Start();
    int done = 0;
    // TryDo is asked on each of 130 frames and grants only 3. The bar is still visible afterwards;
    // without further requests it drains to 0 and hides within a second.
    for (int frame = 0; frame < 130; ++frame, Frames()) done += delayer.TryDo(true);
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(delayer.Bar->Object().IsActiveSelf());
    Play(1);
    EXPECT_EQ(delayer.CurrentProgress(), 0);
    EXPECT_FALSE(delayer.Bar->Object().IsActiveSelf());
}

TEST_F(FeedbackTest, BurstsOfMoneyReplaceOneAnotherAndEveryCoinReturnsToThePool) {
    MoneyParticleSpawner& spawner = AddMoneySpawner(Screen, AddRect(Screen, "Icon", {{200, 400}, {40, 40}}));
    Start();
    // Each row lists bursts requested in the same frame and the coins in flight half a second
    // later. A count of 0 still sends one coin, a negative count none.
    const struct {
        std::vector<int> Counts;
        std::size_t Coins;
    } cases[] = {{{1}, 1}, {{0}, 1}, {{-1}, 0}, {{2}, 3}, {{4, 1}, 6}, {{10, 2}, 4}};
    for (const auto& [counts, coins] : cases) {
        for (const int count : counts) spawner.SpawnParticles(Vec2(100, 100), count, false);
        Play(0.5);
        EXPECT_EQ(Scenes::FindAll<MoneyParticle>().size(), coins) << counts.front();
        Play(1);
        // The search skips inactive objects by default, so coins that went back to the pool are
        // not found.
        EXPECT_FALSE(Scenes::Find<MoneyParticle>());
    }
    // Counts pooled coins as well. Six is the largest number any row needed at once, so a higher
    // total would mean that coins were created instead of reused.
    EXPECT_EQ(Scenes::FindAll<MoneyParticle>(Include::Inactive).size(), 6u);
}

TEST_F(FeedbackTest, AStreamOfFacesEndsWithItsSource) {
    Scene.AddChild("Camera", {0, 0, -10}).Add<Camera>();
    auto& spawner = AddEmojiSpawner(AddRect(Screen, "Gauge", {}), AddRect(Screen, "Pointer", {}));
    SceneObject& visitor = Scene.AddChild("Visitor");
    Start();
    spawner.SpawnParticles(visitor, 5);
    Play(0.2);
    // Faces already out outlive their source for a moment. Within 0.7 seconds they must be gone,
    // with no new ones following.
    visitor.Destroy();
    EXPECT_TRUE(Scenes::Find<EmojiParticle>());
    Play(0.7);
    EXPECT_FALSE(Scenes::Find<EmojiParticle>());
}

TEST_F(FeedbackTest, ASecondMoodGetsItsFullTime) {
    auto& bubble = Scene.Add<EmojiBubble>();
    bubble.Image = AddImage(Screen, {}, {});
    bubble.Target = bubble.Image->Object();
    // One entry per list makes the random choice predictable.
    bubble.FrightEmojis = {"😱"};
    bubble.SickEmojis = {"🤢"};
    Start();
    bubble.SetActiveRandomFrightEmoji(0);
    Play(1);
    // The second mood starts 1 second after the first and must still show 2.4 seconds later, then
    // be gone by 2.7. A hide left over from the first mood would fall inside that wait and cut it
    // short.
    bubble.SetActiveRandomSickEmoji(0.5f);
    Play(2.4);
    EXPECT_TRUE(bubble.Target->IsActiveSelf() && bubble.Image->Picture == Sprite("🤢"));
    Play(0.3);
    EXPECT_FALSE(bubble.Target->IsActiveSelf());
}

TEST_F(FeedbackTest, TheArrowMovesOnFromADestroyedTargetAndHidesNearOne) {
    auto& arrow = Scene.Add<TutorArrow>();
    arrow.Arrow = Scene.AddChild("Arrow");
    arrow.CanvasGroup = arrow.Arrow->Add<CanvasGroup>();
    SceneObject& first = Scene.AddChild("First", {10, 0, 0});
    SceneObject& second = Scene.AddChild("Second", {0, 0, -10});
    // Both targets are 10 away from the origin, so distance cannot decide between them and the one
    // added first is followed.
    arrow.AddTarget(first);
    arrow.AddTarget(second);
    Start();
    EXPECT_GT(arrow.Arrow->Forward().x, 0.99f);
    first.DestroyImmediate();
    Frames();
    EXPECT_LT(arrow.Arrow->Forward().z, -0.99f);
    // At a distance of 1 the target counts as reached, and the arrow hides.
    second.SetPosition({0, 0, 1});
    Frames();
    EXPECT_FALSE(arrow.Arrow->IsActiveSelf());
}

TEST_F(FeedbackTest, ADelayedWaveCanBeCalledOffAndAStoppedOneFadesOut) {
    CircleTutor& wave = AddCircleWave(Scene, {});
    Start();
    const auto isSeen = [&] {
        return std::ranges::any_of(wave.Object().GetAllInChildren<CanvasGroup>(),
                                   [](const CanvasGroup* circle) { return circle->Alpha > 0; });
    };

    // The wave is stopped 0.1 seconds before its 3 second delay ends, and nothing may appear in
    // the 5 seconds after. The second start is left to run, which shows that waves do become
    // visible; stopping that one allows 2.1 seconds for the fade.
    wave.StartWave(3);
    Play(2.9);
    wave.StopWave();
    EXPECT_FALSE(PlayUntil(isSeen, 5));
    wave.StartWave(3);
    Play(10);
    EXPECT_TRUE(isSeen());
    wave.StopWave();
    Play(2.1);
    EXPECT_FALSE(isSeen());
}

TEST_F(FeedbackTest, ABobbingArrowIsHandedOutAgainOnlyOnceItIsFreed) {
    ArrowTargetHolder& holder = AddTargetArrows(Scene);
    Start();
    TargetDesignationArrow& first = holder.SetArrowToPoint(Vec3(0), 0);
    // Passing false hides the arrow but keeps it reserved, so the next request gets a different
    // one. Passing true frees it, and the holder hands out the same arrow again.
    first.HideArrow(false);
    Play(0.3);
    EXPECT_NE(&holder.SetArrowToPoint(Vec3(0), 0), &first);
    first.HideArrow(true);
    Play(0.3);
    EXPECT_EQ(&holder.SetArrowToPoint(Vec3(0), 0), &first);
}

TEST_F(FeedbackTest, DecorationsTurnAndFaceTheCamera) {
    // The camera looks along -x and 45 degrees down. The upright object must turn to +x without
    // tilting, while the sign copies the camera's forward direction, tilt included.
    Scene.AddChild("Camera", {10, 10, 0}).SetLocalRotation(Euler(45, -90, 0)).Add<Camera>();
    const SceneObject& upright = Scene.AddChild("Upright").Add<RotateToCamera>().Object();
    const SceneObject& sign = Scene.AddChild("Sign").Add<Common::WorldSpaceCanvas>().Object();
    const SceneObject& rays = AddRays(Screen, {}).Object();
    Start();
    Play(1);
    EXPECT_LT(Distance(upright.Forward(), Axes::Right), 1e-3f);
    EXPECT_LT(Distance(sign.Forward(), Camera::Main()->Object().Forward()), 1e-3f);
    // The rays turn by about -20 degrees in a second, which reads as 340.
    EXPECT_NEAR(EulerAngles(rays.LocalRotation()).z, 340, 1);
}

TEST_F(FeedbackTest, TheHandCanBeStoppedBeforeItsLoopHasStarted) {
    auto& hand = AddRect(Screen, "Hand", {}).Add<HandUI>();
    hand.TutorialHandImage = AddImage(hand.Object(), "👆", {});
    hand.TutorialHandCanvas = hand.Object().Add<CanvasGroup>();
    hand.TutorialTapCanvas = AddRect(hand.Object(), "Tap", {}).Add<CanvasGroup>();
    hand.TutorialHandCanvas->Alpha = 0;
    SceneObject& target = AddRect(Screen, "Target", {{50, 80}});
    Start();
    const auto isSeen = [&] { return hand.TutorialHandCanvas->Alpha > 0.9f; };

    // Stop comes in the same frame as the request, before the hand is visible. The second request,
    // left alone, must show the hand within the same 5 seconds, which proves the first wait was
    // long enough.
    HandUI::TapAtTarget(target, 1);
    HandUI::Stop();
    EXPECT_FALSE(PlayUntil(isSeen, 5));
    HandUI::TapAtTarget(target, 1);
    EXPECT_TRUE(PlayUntil(isSeen, 5));
    EXPECT_EQ(hand.Object().Position(), target.Position());
}

TEST_F(FeedbackTest, AListReusesItsItemsAndHidesTheSpareOnes) {
    // Writes text and index into the object's name, so the checks can find a row by what it shows,
    // such as "f1".
    struct Row : Component, IItemRenderer<std::string> {
        void SetData(const std::string& text, int index) override { Object().Name = text + std::to_string(index); }
    };
    Start();
    DataGroup<Row, std::string> list(Template("Row", [](SceneObject& root) { root.Add<Row>(); }), Scene);
    list.SetData({"a", "b", "c"});
    list.SetData({"d"});
    // The longest list had three rows, so three items exist and none are added here. The first two
    // become "e0" and "f1"; the third still carries the name "c2" but is hidden, so the search
    // misses it.
    list.SetData({"e", "f"});
    EXPECT_EQ(list.CreatedItems.size(), 3u);
    EXPECT_TRUE(Scenes::FindObject("e0") && Scenes::FindObject("f1") && !Scenes::FindObject("c2"));
}

}  // namespace
}  // namespace Content
