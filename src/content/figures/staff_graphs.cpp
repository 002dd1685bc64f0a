/*
 * Defines how actors, employees and assistants move: clips that add offsets to a pose as a
 * function of time, and graphs that choose between clips by named bools. Code elsewhere sets those
 * bools on an `Animator`, and the transitions react. The graphs are shared and constant, so
 * whatever differs between figures belongs to their animators.
 */
#include "content/figures/clips.h"
#include "content/figures/figure.h"
#include "content/figures/graphs.h"
#include "engine/animation/animator.h"

namespace Content {
namespace {

using namespace Clips;
using namespace Limb;

/// An actor draws breath for this long, and then holds its scream.
constexpr float WindUpTime = 1.5f;
// The length of the whole clip, breath included, which leaves 2.8 seconds for the scream itself.
constexpr float ScreamTime = 4.3f;

void Lurk(Pose& pose, const ClipTime& time) {
    Idle(pose, time);
    pose[Torso].Turn += Vec3(6, 0, 5 * time.Wave(0.4f));
    Arms(pose, 40 + 10 * time.Wave(0.8f), 5);
}

void Stalk(Pose& pose, const ClipTime& time) {
    Stride(pose, time, 1.9f, 36);
    // The same frequency as the stride, so the sway keeps in step with the feet.
    pose[Body].Turn.z += 7 * time.Wave(1.9f);
    Arms(pose, 95, 12);
}

void Scream(Pose& pose, const ClipTime& time) {
    // Two weights hand over to each other. At 1.35 seconds the breath is full and the burst is 0,
    // so the body is squashed by 0.2 and leans back 22 degrees; from 1.55 the burst is 1 and
    // cancels the breath, so it stretches by 0.14 and leans forward 10.
    const float burst = time.Ramp(WindUpTime - 0.1f, WindUpTime + 0.05f);
    const float breath = time.Ramp(0.1f, WindUpTime - 0.2f) * (1 - burst);
    Stretch(pose[Body], 0.14f * burst - 0.2f * breath);
    pose[Body].Move += Vec3(0, 0.2f * time.Hop(2.5f), 0.25f) * burst;
    // The visitors run for the door, and the player should see the face that they run from.
    pose[Body].Turn.y += 0.7f * burst * YawToCamera(time);
    pose[Torso].Turn.x += 10 * burst - 22 * breath;
    pose[Head].Turn += Vec3(-12, 20 * time.Wave(2.5f), 5 * time.Wave(9)) * burst;
    pose[Head].Grow += Vec3(0.3f * burst);
    Arms(pose, -40 * breath, 20 + 105 * burst, 16 * burst * time.Wave(6));
}

void Sleep(Pose& pose, const ClipTime& time) {
    Sit(pose);
    Stretch(pose[Torso], 0.06f * time.Wave(0.4f));
    pose[Torso].Turn.z += 8;
    pose[Head].Turn += Vec3(12 + 6 * time.Wave(0.4f), 0, 18);
    Arms(pose, 10, 24);
}

void BuildActor(AnimationGraph& graph) {
    AnimationLayer& layer = graph.AddLayer();
    AnimationState& idle = layer.Add("idle", Lurk);
    AddWhile(layer, idle, "Moving", Stalk);
    // The extra transition lets movement end the sleeping pose even while "Sleeping" is still on.
    AddWhile(layer, idle, "Sleeping", Sleep).To(idle).When("Moving");

    // An actor only ever switches "Scare" on, so the scream switches it off again.
    AnimationState& scream = layer.Add("scream", Scream, ScreamTime);
    scream.At(0, [](Animator& animator) { animator.SetBool("Scare", false); });
    layer.FromAnyTo(scream).When("Scare");
    scream.To(idle).AtEnd().Blend(0.3f);
}

void BuildEmployee(AnimationGraph& graph) {
    AnimationLayer& layer = graph.AddLayer();
    AddWhile(layer, layer.Add("idle", Idle), "moving", Walk);
    AddCarryLayer(graph);
}

void BuildAssistant(AnimationGraph& graph) {
    AnimationLayer& layer = graph.AddLayer();
    AddWhile(layer, layer.Add("idle", Idle), "celebrating", Celebrate);
}

}  // namespace

std::shared_ptr<const AnimationGraph> Graphs::ForActor() {
    return Shared<BuildActor>();
}

std::shared_ptr<const AnimationGraph> Graphs::ForEmployee() {
    return Shared<BuildEmployee>();
}

std::shared_ptr<const AnimationGraph> Graphs::ForAssistant() {
    return Shared<BuildAssistant>();
}

}  // namespace Content
