/*
 * Lets components write their hooks into a diary and compares it with the order that scenes
 * promise. The fixture owns the diary and the witnesses hold a reference to it, so the objects
 * have to end before the fixture does. Objects are often built switched off, which holds their
 * hooks back until the whole tree stands. Further tests cover handles, poses, scene loading and
 * the clock.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "support/run_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::string>;

/// Writes down its hooks, and lets a test act inside them.
class Witness : public Component {
public:
    explicit Witness(Lines& diary) : _diary(diary) {}

    std::function<void()> WhenCreated, WhenFrame, WhenDestroyed;
    bool IsLast = false;

private:
    void Created() override { Note("created", WhenCreated); }
    void Enabled() override { Note("enabled"); }
    void FirstFrame() override { Note("first"); }
    bool StartsLast() const override { return IsLast; }
    void Frame() override { Note("frame", WhenFrame); }
    void Disabled() override { Note("disabled"); }
    void Destroyed() override { Note("destroyed", WhenDestroyed); }

    void Note(const char* hook, const std::function<void()>& act = {}) {
        // The act comes before the line, so a hook whose act throws leaves no line, and whatever
        // the act sets off directly is written ahead of it.
        if (act) act();
        _diary.push_back(Object().Name + " " + hook);
    }

    Lines& _diary;
};

class SceneTest : public Testing::RunTest {
protected:
    // Ends the objects while _diary still exists: their last hooks write to it, and the base class
    // is destroyed after the members.
    ~SceneTest() override { RestartRun(); }

    Witness& Watch(SceneObject& object) { return object.Add<Witness>(_diary); }
    // Hands over the lines since the last call and leaves the diary empty, so each expectation
    // covers one step.
    Lines Diary() { return std::exchange(_diary, {}); }

private:
    Lines _diary;
};

TEST_F(SceneTest, ATreeIsCreatedParentsFirstBeforeAnyOfItStarts) {
    SceneObject& root = Inactive("root");
    Watch(root.AddChild("child"));
    // Added after the child's witness and asked to start last, so the child's frame hooks come
    // before the root's although the root is created first.
    Watch(root).IsLast = true;
    SceneObject& hidden = root.AddChild("hidden");
    // Switched off by itself, so switching the root on does not reach it. It is never created and
    // so writes nothing, not even when the tree is destroyed.
    hidden.SetActive(false);
    Watch(hidden);

    root.SetActive(true);
    EXPECT_THAT(Diary(), ElementsAre("root created", "root enabled", "child created", "child enabled"));
    Frames();
    EXPECT_THAT(Diary(), ElementsAre("child first", "root first", "child frame", "root frame"));

    root.SetActive(false);
    root.SetActive(true);
    root.DestroyImmediate();
    // Created and first do not come again after a second switching on. Destruction finishes the
    // root, disabled and destroyed, before it turns to the child.
    EXPECT_THAT(Diary(), ElementsAre("root disabled", "child disabled", "root enabled", "child enabled",
                                     "root disabled", "root destroyed", "child disabled", "child destroyed"));
}

TEST_F(SceneTest, AHookMaySwitchItsObjectOffAndOnAgain) {
    SceneObject& spot = Inactive("spot");
    Watch(spot).WhenCreated = [&] {
        // Had the switching run the Enabled hook on the spot, its line would stand before "spot
        // created", which is written after this act. It is put off instead and runs once.
        spot.SetActive(false);
        spot.SetActive(true);
    };
    spot.SetActive(true);
    Frames();
    EXPECT_THAT(Diary(), ElementsAre("spot created", "spot enabled", "spot first", "spot frame"));
}

TEST_F(SceneTest, HandlesEmptyAtTheEndOfTheFrameAndAreNeverImpersonated) {
    const Ref doomed = SceneObject::Create("doomed");
    const Ref witness = Watch(doomed->AddChild("child"));
    doomed->Destroy();
    // Destroy waits for the end of the frame, so the handle still holds here.
    EXPECT_TRUE(witness);
    Frames();
    // The newcomers may be given the storage of the destroyed objects; an old handle must still
    // not take one of them for its own.
    for (int i = 0; i < 10; ++i) Watch(SceneObject::Create("newcomer"));
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(witness);
    EXPECT_THROW(doomed->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, AHookThatDestroysItselfOrThrowsDoesNotEndTheFrame) {
    Witness& first = Watch(SceneObject::Create("first"));
    // Destroys the component whose hook is running, together with the function being called, which
    // must survive until it returns.
    first.WhenFrame = [&] { first.Object().DestroyImmediate(); };
    // Using an empty Ref throws. The exception is logged under the component's type, and the frame
    // goes on to the third object.
    Watch(SceneObject::Create("second")).WhenFrame = [] { Ref<SceneObject>()->Destroy(); };
    Watch(SceneObject::Create("third"));
    Frames();
    EXPECT_THAT(Diary(), testing::IsSupersetOf({"first frame", "third frame"}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("In Witness: a Ref<Engine::SceneObject>")));
}

TEST_F(SceneTest, AChildMovedAwayByADestroyedHookSurvives) {
    SceneObject& location = SceneObject::Create("location");
    const Ref banknote = location.AddChild("pile").AddChild("banknote");
    // The hook of the top object runs before its children are destroyed, which leaves time to take
    // the grandchild out of the tree.
    Watch(location).WhenDestroyed = [&] { banknote->SetParent(nullptr); };
    location.Destroy();
    Frames(2);
    ASSERT_TRUE(banknote);
    EXPECT_TRUE(banknote->IsActiveInHierarchy());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseEvenUnderACollapsedParent) {
    SceneObject& room = SceneObject::Create("room").SetLocalPosition({10, 0, 0}).SetLocalScale(2);
    room.SetLocalRotation(Euler(0, 90, 0));
    SceneObject& prop = room.AddChild("prop", {0, 0, 1});
    // The local (0, 0, 1) is doubled by the scale to (0, 0, 2), turned 90 degrees about y to (2,
    // 0, 0), and moved by the room's 10 to (12, 0, 0).
    EXPECT_LT(Distance(prop.Position(), Vec3(12, 0, 0)), 1e-4f);

    prop.SetParent(nullptr);
    EXPECT_LT(Distance(prop.LocalPosition(), Vec3(12, 0, 0)), 1e-4f);
    EXPECT_LT(Distance(prop.Forward(), Axes::Right), 1e-4f);
    EXPECT_EQ(prop.LocalScale(), Vec3(2));

    // At scale 0 the room maps each local point onto its own position, so the prop can only be
    // there. The comparison would also fail if dividing by the scale had produced a NaN.
    prop.SetParent(&room.SetLocalScale(0));
    EXPECT_EQ(prop.Position(), room.Position());
    // The prop is the room's child by now, so this would close a circle.
    EXPECT_THROW(room.SetParent(&prop), std::invalid_argument);
}

TEST_F(SceneTest, AnglesSurviveTheTripThroughARotation) {
    // At a pitch of 90 yaw and roll turn about the same axis, so many pairs fit; the one with roll
    // 0 is expected. A pitch of 300 must come back as 300, not as -60.
    for (const Vec3& angles : {Vec3(0), Vec3(50, 0, 0), Vec3(10, 200, 350), Vec3(300, 45, 15), Vec3(90, 30, 0)}) {
        EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.05f);
    }
    // Right and down in equal parts: 90 degrees of yaw and 45 of pitch, so a positive pitch looks
    // down.
    EXPECT_LT(Distance(EulerAngles(LookRotation({1, -1, 0})), Vec3(45, 90, 0)), 0.05f);
}

TEST_F(SceneTest, ASingleLoadReplacesEverythingButWhatIsKept) {
    const int game = Scenes::Register({"Game", [](SceneObject& root) { root.AddChild("hero"); }});
    const int level = Scenes::Register({"Level", [](SceneObject& root) { root.AddChild("maze"); }});
    const Ref boot = SceneObject::Create("boot");
    const Ref kept = SceneObject::Create("kept");
    Scenes::KeepAcrossLoads(*kept);

    Scenes::Load(game);
    Frames();
    EXPECT_FALSE(boot);
    EXPECT_TRUE(kept);

    const auto load = Scenes::LoadAdditive(level);
    // An additive load is not carried out within the call; its IsDone tells when the objects are
    // there.
    EXPECT_FALSE(Scenes::FindObject("maze"));
    ASSERT_TRUE(PlayUntil([&] { return load->IsDone; }));
    EXPECT_TRUE(Scenes::FindObject("maze"));
    Scenes::Unload(level);
    Frames();
    EXPECT_FALSE(Scenes::FindObject("maze"));
    EXPECT_TRUE(Scenes::FindObject("hero"));
}

TEST_F(SceneTest, AStallIsClampedAndAPauseStopsTheGame) {
    // A single step of 30 seconds moves the game's clock by 0.1 at most, so a stall does not turn
    // into one huge frame.
    Engine::Run::Current().Step(30);
    EXPECT_NEAR(Time::Now(), 0.1, 1e-6);

    Watch(SceneObject::Create("object"));
    Engine::Run::Current().Pause();
    Play(1);
    EXPECT_NEAR(Time::Now(), 0.1, 1e-6);
    EXPECT_THAT(Diary(), testing::Not(testing::Contains("object frame")));
}

}  // namespace
}  // namespace Engine
