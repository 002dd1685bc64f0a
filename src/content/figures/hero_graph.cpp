/*
 * Defines how the hero moves: clips that bend a pose, and the graph that picks among them. Clips
 * add to the pose they are given and draw on the clip's time and, in places, on the animator's
 * parameters. Riding, running and the lasting chores follow flags, while pouring and shouting
 * start on a trigger and end by themselves. Each chore state also carries a switcher for its tool,
 * and the carry layer is added after the base layer.
 */
#include "content/figures/clips.h"
#include "content/figures/figure.h"
#include "content/figures/graphs.h"
#include "creatures/hero/hero_tools.h"
#include "engine/animation/animator.h"

namespace Content {
namespace {

using namespace Clips;
using namespace Limb;

/// As long as reviving a visitor or waking an actor takes.
constexpr float ChoreTime = 1.5f;

void Run(Pose& pose, const ClipTime& time) {
    // The last argument grows with his speed: 20 at a standstill, 39 at half speed, 58 at full
    // speed.
    Stride(pose, time, 2.7f, Lerp(20.f, 58.f, time.Owner.GetFloat("movement-speed")));
    Arms(pose, 0, 18);
}

void Pedal(Pose& pose, const ClipTime& time) {
    pose[Body].Move += Vec3(0, 0.52, -0.1);
    pose[Body].Turn.z += 3 * time.Wave(2.2f);
    // The legs share one wave with opposite signs, so when the left is at -5 the right is at -65,
    // and they swap half a turn later.
    pose[LeftLeg].Turn += Vec3(-35 + 30 * time.Wave(2.2f), 0, -12);
    pose[RightLeg].Turn += Vec3(-35 - 30 * time.Wave(2.2f), 0, 12);
    Arms(pose, 60, 12);
}

void Balance(Pose& pose, const ClipTime& time) {
    pose[Body].Move.y += 0.42f;
    pose[LeftLeg].Turn.z -= 12;
    pose[RightLeg].Turn.z += 12;
    // The flag is read as a number, so the lean of 6 degrees vanishes when he stands still.
    pose[Torso].Turn += Vec3(-6 * time.Owner.GetFloat("is-move"), 0, 5 * time.Wave(0.9f));
    Arms(pose, 0, 40, 12 * time.Wave(0.9f));
}

void Mop(Pose& pose, const ClipTime& time) {
    pose[Torso].Turn += Vec3(6, 42 * time.Wave(2.6f), 0);
    pose[Prop].Turn.z += 14 * time.Wave(2.6f, 0.15f);
    Arms(pose, 65, -18);
}

void Hammer(Pose& pose, const ClipTime& time) {
    // One value drives the whole blow. At 0 the torso bends 22 forward and the hammer lies at 70;
    // at 1 they are at -8 and -5, with the body stretched instead of squashed.
    const float raised = time.Hop(4);
    pose[Torso].Turn.x += 22 - 30 * raised;
    pose[Prop].Turn.x += 70 - 75 * raised;
    pose[Prop].Move += Vec3(0, 0.25f * raised, 0.2f);
    Stretch(pose[Body], 0.12f * raised - 0.06f);
    Arms(pose, 60 + 45 * raised, -18);
}

void Pour(Pose& pose, const ClipTime& time) {
    const float thrown = time.Ramp(0.45f, 0.65f);
    // He first leans back by 18, then the throw adds 26, so he ends 8 degrees forward. The first
    // ramp is over before the throw starts at 0.45.
    pose[Torso].Turn.x += 26 * thrown - 18 * time.Ramp(0, 0.4f);
    pose[Prop].Turn.x += thrown * (75 + 10 * time.Wave(5));
    pose[Prop].Move += Vec3(0, 0, 0.15) + Vec3(0, 0.75, 0.25) * thrown;
    Arms(pose, 65 + 40 * thrown, 0);
}

void Shout(Pose& pose, const ClipTime& time) {
    const float blast = time.Ramp(0.35f, 0.5f);
    pose[Torso].Turn += Vec3(30 * blast - 18 * time.Ramp(0, 0.3f), 0, 3 * blast * time.Wave(11));
    pose[Prop].Move.y += 0.5f;
    // Multiplying by `blast` keeps the megaphone from pulsing before the shout begins.
    pose[Prop].Grow += Vec3(0.15f * blast * time.Hop(9));
    Arms(pose, 115, -10);
}

AnimationState& AddChore(AnimationLayer& layer, const AnimationState& idle, const char* parameter, Clip clip) {
    AnimationState& chore = layer.Add(parameter, std::move(clip));
    // Reachable from any state, so a chore interrupts running or riding. It lasts until the
    // parameter is cleared.
    layer.FromAnyTo(chore).When(parameter);
    chore.To(idle).Unless(parameter);
    return chore;
}

AnimationState& AddTimedChore(AnimationLayer& layer, const AnimationState& idle, const char* trigger, Clip clip) {
    // The length matters here: `AtEnd` below is the way back to idle, as no flag is cleared.
    AnimationState& chore = layer.Add(trigger, std::move(clip), ChoreTime);
    layer.FromAnyTo(chore).When(trigger);
    chore.To(idle).AtEnd();
    return chore;
}

void BuildHero(AnimationGraph& graph) {
    AnimationLayer& layer = graph.AddLayer();
    AnimationState& idle = layer.Add("idle", Idle);
    AddWhile(layer, idle, "is-bicycle", Pedal);
    AddWhile(layer, idle, "is-gyroscooter", Balance);
    AnimationState& run = AddWhile(layer, idle, "is-move", Run);
    // Mounting ends the run even while "is-move" still holds, and from idle the ride's own state
    // can be entered.
    run.To(idle).When("is-bicycle");
    run.To(idle).When("is-gyroscooter");

    AddChore(layer, idle, "is-cleaning", Mop).With(std::make_shared<MopSwitcher>());
    AddChore(layer, idle, "is-repair", Hammer).With(std::make_shared<HammerSwitcher>());
    AddTimedChore(layer, idle, "pour", Pour).With(std::make_shared<BucketSwitcher>());
    AddTimedChore(layer, idle, "scream", Shout).With(std::make_shared<MegaphoneSwitcher>());
    AddCarryLayer(graph);
}

}  // namespace

std::shared_ptr<const AnimationGraph> Graphs::ForHero() {
    return Shared<BuildHero>();
}

}  // namespace Content
