#pragma once

#include "engine/animation/animation_graph.h"
#include "engine/core/run_static.h"
#include "foundation/namespaces.h"

/// The movements that several kinds of figure share. Each adds to the pose that it is given.
namespace Content::Clips {

/// Both arms alike, in degrees from hanging down. `flap` raises one and lowers the other.
void Arms(Pose& pose, float forwards, float outwards, float flap = 0);
/// Steps of `swing` degrees, with the bob and the arms that go with them.
void Stride(Pose& pose, const ClipTime& time, float perSecond, float swing);
/// Taller and thinner, or below 0 squatter.
void Stretch(LimbPose& limb, float amount);
/// On the floor with the legs out in front.
void Sit(Pose& pose, float share = 1);
/// The degrees by which the figure would have to turn to face the camera.
float YawToCamera(const ClipTime& time);

void Idle(Pose& pose, const ClipTime& time);
void Walk(Pose& pose, const ClipTime& time);
/// Jumps for joy; the float "celebratingValue" picks the other dance.
void Celebrate(Pose& pose, const ClipTime& time);

/// A state that `hub` goes to while the bool is on.
AnimationState& AddWhile(AnimationLayer& layer, AnimationState& hub, const char* parameter, Clip clip);
/// Leans back and steadies a load overhead while "spine-go-back" is on.
void AddCarryLayer(AnimationGraph& graph);

/// The graph that `Build` fills, made when a run first asks for it.
template <void (*Build)(AnimationGraph&)>
std::shared_ptr<const AnimationGraph> Shared() {
    static RunStatic<std::shared_ptr<AnimationGraph>> graph;
    if (!*graph) Build(*(*graph = std::make_shared<AnimationGraph>()));
    return *graph;
}

}  // namespace Content::Clips
