/*
 * Drives one limb through a small state graph and checks its height, the state's name and a
 * written record of entries, exits and timed events. Tests set parameters on the player, let time
 * pass with Play, then compare. The figure starts inactive, so graph and limbs are in place before
 * a test switches it on.
 */
#include "engine/animation/animator.h"
#include "support/run_test.h"

namespace Engine {
namespace {

class StateDiary : public StateBehaviour {
public:
    explicit StateDiary(std::string& heard) : _heard(heard) {}

private:
    void Entered(Animator&) const override { _heard += "in "; }
    void Exited(Animator&) const override { _heard += "out "; }

    std::string& _heard;
};

Clip Raised(float height) {
    return [height](Pose& pose, const ClipTime&) { pose[0].Move.y = height; };
}

/// A limb that rests at a height of 1, and a graph: idle, walk (a bool), and a jump (a trigger) that ends by itself.
class AnimationTest : public Testing::RunTest {
protected:
    AnimationTest() {
        Idle.To(Walk).When("walk").Blend(0.2f);
        Walk.To(Idle).Unless("walk");
        Base.FromAnyTo(Jump).When("jump");
        Jump.To(Idle).AtEnd();
        Jump.With(std::make_shared<StateDiary>(Heard)).At(0.25f, [this](Animator&) { Heard += "peak "; });
        Player.Graph = Graph;
        Player.Limbs = {Limb};
    }

    // Runs before the members are destroyed, so an exit heard here still writes to a living
    // string.
    ~AnimationTest() override { Figure.DestroyImmediate(); }

    std::string Heard;
    // Declaration order matters from here on: each reference below is made from a member above it.
    std::shared_ptr<AnimationGraph> Graph = std::make_shared<AnimationGraph>();
    AnimationLayer& Base = Graph->AddLayer();
    AnimationState& Idle = Base.Add("idle");
    AnimationState& Walk = Base.Add("walk", Raised(2));
    AnimationState& Jump = Base.Add("jump", {}, 0.5f);
    SceneObject& Figure = Inactive();
    SceneObject& Limb = Figure.AddChild("Limb", {0, 1, 0});
    Animator& Player = Figure.Add<Animator>();
};

TEST_F(AnimationTest, PosesBlendInAndLayersAddToTheRest) {
    Graph->AddLayer().Add("carry", Raised(10));
    Figure.SetActive(true);
    Player.SetBool("walk", true);
    Play(0.1);
    // Halfway through the 0.2 s blend walk adds 0.5 * 2 = 1, so 1 at rest + 1 + 10 from the second
    // layer = 12. After the blend it is 1 + 2 + 10 = 13.
    EXPECT_NEAR(Limb.LocalPosition().y, 12, 0.3);
    Play(0.2);
    EXPECT_FLOAT_EQ(Limb.LocalPosition().y, 13);
}

TEST_F(AnimationTest, ATriggerIsUsedOnceAndItsEventsFireOnceAtAnySpeed) {
    Figure.SetActive(true);
    Player.SetBool("walk", true);
    for (const float speed : {0.5f, 1.f, 100.f}) {
        Player.Speed = speed;
        Player.SetTrigger("jump");
        Play(0.4 / speed);
        EXPECT_EQ(Heard, speed < 100 ? "in peak " : "") << speed;
        Play(2);
        EXPECT_EQ(std::exchange(Heard, {}), "in peak out ") << speed;
        EXPECT_EQ(Player.StateName(), "walk");
    }
}

TEST_F(AnimationTest, SwitchingOffLeavesTheStateAndDropsTriggersButNotBools) {
    // Fires before the peak at 0.25, so the record lacks "peak". A trigger that outlived the
    // switch-off would start a second jump and add another "in".
    Jump.At(0.1f, [this](Animator& animator) {
        animator.SetTrigger("jump");
        Figure.SetActive(false);
    });
    Figure.SetActive(true);
    Player.SetBool("walk", true);
    Player.SetTrigger("jump");
    Play(1);
    Figure.SetActive(true);
    EXPECT_EQ(Player.StateName(), "idle");
    Play(1);
    EXPECT_EQ(Heard, "in out ");
    EXPECT_EQ(Player.StateName(), "walk");
}

}  // namespace
}  // namespace Engine
