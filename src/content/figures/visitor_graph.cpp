#include "content/figures/clips.h"
#include "content/figures/figure.h"
#include "content/figures/graphs.h"
#include "creatures/visitors/visitor_animation.h"
#include "engine/animation/animator.h"

namespace Content {
namespace {

using namespace Clips;
using namespace Limb;

constexpr float TumbleTime = 0.9f;
constexpr float StandUpTime = 0.5f;

void Think(Pose& pose, const ClipTime& time) {
    pose[Torso].Turn.x += 8;
    pose[Head].Turn += Vec3(-6, 16 * time.Wave(0.35f), 14 * time.Wave(0.5f));
    pose[RightArm].Turn += Vec3(0, 0, 138 + 9 * time.Wave(3.5f));
    pose[LeftArm].Turn.z -= 25;
}

void Ride(Pose& pose, const ClipTime& time) {
    Sit(pose);
    pose[Body].Grow -= 0.28f;
    pose[Body].Move.y += 0.1f;
    pose[LeftLeg].Turn.x += 25 + 20 * time.Wave(1.4f);
    pose[RightLeg].Turn.x += 25 - 20 * time.Wave(1.4f);
    Arms(pose, 0, 70, 20 * time.Wave(0.9f));
}

/// A leap out of its skin, and then by "frightValue": trembling, hopping from foot to foot, or cowering.
void Fright(Pose& pose, const ClipTime& time) {
    const float kind = time.Owner.GetFloat("frightValue");
    const float leap = time.Seconds < 0.45f ? time.Hop(1 / 0.45f) : 0;
    pose[Body].Move += Vec3(0.03f * time.Wave(13), 0.9f * leap, -0.3f * time.Ramp(0, 0.4f));
    Stretch(pose[Body], 0.25f * leap);
    pose[Torso].Turn.x -= 14;
    Arms(pose, 0, 125 + 12 * time.Wave(8));
    if (kind > 1.5f) {
        Stretch(pose[Body], -0.22f * time.Ramp(0.45f, 0.7f));
        pose[Head].Turn.y += 35 * time.Wave(3);
    } else if (kind > 0.5f) {
        Stride(pose, time, 4, 50);
    }
}

void Flee(Pose& pose, const ClipTime& time) {
    Stride(pose, time, 3.6f, 62);
    Arms(pose, 0, 130, 22 * time.Wave(5));
    pose[Head].Turn.y += 22 * time.Wave(2.4f);
}

void Tumble(Pose& pose, const ClipTime& time) {
    const float down = time.Ramp(0, 0.3f);
    Sit(pose, down);
    pose[Body].Move.y += time.Seconds < 0.35f ? 0.7f * time.Hop(1 / 0.35f) : 0;
    pose[Torso].Turn += Vec3(12 * time.Wave(2.2f) - 22, 0, 14 * time.Wave(2.2f, 0.25f)) * down;
    Arms(pose, -20, 60);
}

/// Twirls as it goes down, and so always lands with its face the right way up for the camera.
void Faint(Pose& pose, const ClipTime& time) {
    const float twirl = YawToCamera(time) * time.Ramp(0, 0.4f);
    const float down = time.Ramp(0.25f, 0.6f);
    pose[Body].Turn += Vec3(-86 * down, twirl, 12 * time.Wave(3) * (1 - down));
    pose[Body].Move += Euler(0, twirl, 0) * Vec3(0, 0.36, 0.8) * down;
    pose[Head].Turn.x += 22 * down;
    pose[LeftLeg].Turn += Vec3(-25 * time.Hop(0.7f), 0, -18) * down;
    pose[RightLeg].Turn.z += 18 * down;
    Arms(pose, 0, 80);
}

void StandUp(Pose& pose, const ClipTime& time) {
    pose[Body].Move.y += 0.3f * time.Hop(1 / StandUpTime);
    pose[Head].Turn.y += 30 * time.Wave(4);
    Arms(pose, 0, 40);
}

void Squirm(Pose& pose, const ClipTime& time) {
    Stretch(pose[Body], -0.1f);
    pose[Torso].Turn += Vec3(14, 14 * time.Wave(4), 0);
    pose[LeftLeg].Turn += Vec3(0, 35, 14);
    pose[RightLeg].Turn -= Vec3(0, 35, 14);
    Arms(pose, 45, -25);
}

void Aim(Pose& pose, const ClipTime& time) {
    pose[Torso].Turn += Vec3(12, 7 * time.Wave(0.5f), 0);
    pose[Head].Turn.z -= 14;
    Arms(pose, 100, -14);
}

/// What a visitor does on the spot while the bool is on, and what it does when it has to walk meanwhile.
void AddMood(AnimationLayer& layer, AnimationState& idle, const char* parameter, Clip standing, Clip walking) {
    AnimationState& still = AddWhile(layer, idle, parameter, std::move(standing));
    AddWhile(layer, still, "Moving", std::move(walking)).To(idle).Unless(parameter);
}

/// A state that cuts in on the trigger named after its bool, and lasts while the bool is on.
AnimationState& AddAct(AnimationLayer& layer, const AnimationState& next, const std::string& parameter, Clip clip) {
    AnimationState& act = layer.Add(parameter, std::move(clip));
    layer.FromAnyTo(act).When(parameter + "Trigger");
    act.To(next).Unless(parameter);
    return act;
}

void BuildVisitor(AnimationGraph& graph) {
    AnimationLayer& layer = graph.AddLayer();
    AnimationState& idle = layer.Add("idle", Idle);
    AddWhile(layer, idle, "urinate", Squirm);
    AddMood(layer, idle, "frighting", Fright, Flee);
    AddMood(layer, idle, "thinking", Think, Walk);
    AnimationState& walk = AddWhile(layer, idle, "Moving", Walk);
    for (const char* parameter : {"urinate", "frighting"}) walk.To(idle).When(parameter);

    AnimationState& carried = layer.Add("carried", Ride);
    layer.FromAnyTo(carried).When("onHands").Blend(0.3f);
    carried.To(idle).Unless("onHands").Blend(0.3f);

    // The rooms wait for a visitor to stand up after every panicky run and every faint.
    AnimationState& standUp = layer.Add("stand up", StandUp, StandUpTime);
    standUp.At(0.8f * StandUpTime,
               [](Animator& animator) { animator.Object().Get<VisitorAnimationEventsHolder>()->OnStandUp(); });
    standUp.To(idle).AtEnd();
    AnimationState& tumble = layer.Add("tumble", Tumble, TumbleTime);
    tumble.To(standUp).AtEnd().Blend(0.3f);

    AddAct(layer, tumble, "run", Flee);
    AddAct(layer, standUp, "faint", Faint).Transitions.back().Blend(0.35f);
    AddAct(layer, idle, "shooting", Aim);
    AddAct(layer, idle, "celebrating", Celebrate).With(std::make_shared<RandomAnimationBehavior>());
    AddCarryLayer(graph);
}

}  // namespace

std::shared_ptr<const AnimationGraph> Graphs::ForVisitor() {
    return Shared<BuildVisitor>();
}

}  // namespace Content
