/*
 * Supplies the curves that clips are written with and the chained calls that assemble a graph. The
 * builders return references so that calls can be strung together.
 */
#include "engine/animation/animation_graph.h"

#include <cmath>

namespace Engine {

float ClipTime::Wave(float perSecond, float phase) const {
    return std::sin((Seconds * perSecond + phase) * 2 * Pi);
}

float ClipTime::Hop(float perSecond, float phase) const {
    // The absolute value turns each swing into two bumps, hence the halves: 2 hops a second come
    // from a wave of 1 swing a second.
    return std::abs(Wave(perSecond / 2, phase / 2));
}

float ClipTime::Ramp(float fromSeconds, float toSeconds) const {
    // From 1 to 3 seconds, the value at 2 is 0.5. The two moments must differ, or this divides by
    // zero.
    return SmoothStep(Clamp01((Seconds - fromSeconds) / (toSeconds - fromSeconds)));
}

Transition& Transition::Require(std::string parameter, bool wanted) {
    Conditions.push_back({std::move(parameter), wanted});
    return *this;
}

Transition& Transition::AtEnd() {
    WaitsForEnd = true;
    return *this;
}

Transition& Transition::Blend(float seconds) {
    BlendSeconds = seconds;
    return *this;
}

AnimationState& AnimationState::With(std::shared_ptr<const StateBehaviour> behaviour) {
    Behaviours.push_back(std::move(behaviour));
    return *this;
}

AnimationState& AnimationState::At(float seconds, std::function<void(Animator&)> raise) {
    Events.push_back({seconds, std::move(raise)});
    return *this;
}

AnimationState& AnimationLayer::Add(std::string name, Clip clip, float duration) {
    // States live in a deque, so this reference and the transitions' pointers stay valid as more
    // are added.
    return States.emplace_back(AnimationState{std::move(name), std::move(clip), duration});
}

}  // namespace Engine
