/*
 * Supplies the body movements that figures share, from small helpers up to whole clips and a layer
 * of an animation graph. The helpers add to the pose, so they can be combined in either order; the
 * carry clip also sets one value outright. Hub states and bool parameters decide when a layer's
 * clip plays.
 */
#include "content/figures/clips.h"

#include "content/figures/figure.h"
#include "engine/animation/animator.h"

namespace Content::Clips {

using namespace Limb;

void Arms(Pose& pose, float forwards, float outwards, float flap) {
    // The outward angle has opposite signs because the arms mirror each other, while flap has the
    // same sign for both. With outwards 95 and flap 45 the turns are -50 and 140.
    pose[LeftArm].Turn += Vec3(-forwards, 0, flap - outwards);
    pose[RightArm].Turn += Vec3(-forwards, 0, flap + outwards);
}

void Stride(Pose& pose, const ClipTime& time, float perSecond, float swing) {
    const float step = time.Wave(perSecond) * swing;
    pose[LeftLeg].Turn.x += step;
    pose[RightLeg].Turn.x -= step;
    pose[LeftArm].Turn.x -= step * 0.8f;
    pose[RightArm].Turn.x += step * 0.8f;
    pose[Body].Move.y += time.Hop(2 * perSecond) * swing * 0.003f;
    pose[Torso].Turn += Vec3(swing * 0.12f, step * 0.15f, step * 0.06f);
    // Takes back the torso's forward lean, 42 * 0.12 = 5.04 degrees when walking, so the head
    // stays level.
    pose[Head].Turn.x -= swing * 0.12f;
}

void Stretch(LimbPose& limb, float amount) {
    limb.Grow += Vec3(-0.5, 1, -0.5) * amount;
}

void Sit(Pose& pose, float share) {
    pose[Body].Move.y -= 0.34f * share;
    pose[LeftLeg].Turn += Vec3(-85, -18, 0) * share;
    pose[RightLeg].Turn += Vec3(-85, 18, 0) * share;
}

float YawToCamera(const ClipTime& time) {
    return 180 - EulerAngles(time.Owner.Object().Rotation()).y;
}

void Idle(Pose& pose, const ClipTime& time) {
    Stretch(pose[Torso], 0.025f * time.Wave(0.5f));
    pose[Head].Turn += Vec3(0, 12 * time.Wave(0.13f), 3 * time.Wave(0.21f));
    Arms(pose, 0, 16 + 3 * time.Wave(0.5f));
}

void Walk(Pose& pose, const ClipTime& time) {
    Stride(pose, time, 2.1f, 42);
    Arms(pose, 0, 16);
}

void Celebrate(Pose& pose, const ClipTime& time) {
    if (time.Owner.GetFloat("celebratingValue") < 0.5f) {
        pose[Body].Move.y += 0.5f * time.Hop(2.2f);
        Stretch(pose[Body], 0.16f * time.Hop(2.2f) - 0.08f);
        Arms(pose, 0, 100 + 40 * time.Hop(2.2f));
    } else {
        pose[Body].Turn += Vec3(0, 30, 10) * time.Wave(1.5f);
        pose[Body].Move.y += 0.15f * time.Hop(3);
        Arms(pose, 0, 95, 45 * time.Wave(1.5f));
    }
}

AnimationState& AddWhile(AnimationLayer& layer, AnimationState& hub, const char* parameter, Clip clip) {
    // The new state is added before `hub` is used, so Add must leave references to earlier states
    // valid.
    AnimationState& state = layer.Add(parameter, std::move(clip));
    hub.To(state).When(parameter);
    state.To(hub).Unless(parameter);
    return state;
}

void AddCarryLayer(AnimationGraph& graph) {
    AnimationLayer& layer = graph.AddLayer();
    AddWhile(layer, layer.Add("free"), "spine-go-back", [](Pose& pose, const ClipTime& time) {
        // A cyclist keeps both hands on the handlebars.
        if (time.Owner.GetBool("is-bicycle")) return;
        pose[Torso].Turn.x -= 5;
        Arms(pose, 0, 112, 6 * time.Wave(1.1f));
        // Assigned, not added, so this replaces whatever arm length the pose held.
        pose[LeftArm].Grow.y = pose[RightArm].Grow.y = 0.35f;
    });
}

}  // namespace Content::Clips
