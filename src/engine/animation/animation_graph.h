#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/fwd.h"

namespace Engine {

/// How far one limb is from its rest. All three add up across layers and blend linearly.
struct LimbPose {
    Vec3 Move;
    /// Pitch, yaw and roll in degrees.
    Vec3 Turn;
    /// Added to a scale of 1.
    Vec3 Grow;
};

inline constexpr std::size_t MostLimbs = 8;
/// By the limb's place in `Animator::Limbs`.
using Pose = std::array<LimbPose, MostLimbs>;

/// Where a clip is.
struct ClipTime {
    /// Since the state was entered.
    float Seconds;
    /// Of the state's duration, held at 1.
    float Share;
    const Animator& Owner;

    /// Swings between -1 and 1; `phase` is a share of one swing.
    float Wave(float perSecond, float phase = 0) const;
    /// Rises from 0 to 1 and falls back, like a bounce.
    float Hop(float perSecond, float phase = 0) const;
    /// Rises smoothly from 0 to 1 between two moments.
    float Ramp(float fromSeconds, float toSeconds) const;
};

using Clip = std::function<void(Pose&, const ClipTime&)>;

/// Code that belongs to a state. One behaviour serves every animator of its graph, so it keeps nothing of its own.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void Entered(Animator& /*animator*/) const {}
    virtual void Exited(Animator& /*animator*/) const {}
};

struct AnimationState;

struct Transition {
    struct Condition {
        std::string Parameter;
        bool Wanted;
    };

    /// Holds while the bool is on, or once the trigger has been set.
    Transition& When(std::string parameter) { return Require(std::move(parameter), true); }
    Transition& Unless(std::string parameter) { return Require(std::move(parameter), false); }
    /// Only once the state's duration is over.
    Transition& AtEnd();
    Transition& Blend(float seconds);

    const AnimationState* Target;
    std::vector<Condition> Conditions;
    float BlendSeconds = 0.15f;
    bool WaitsForEnd = false;

private:
    Transition& Require(std::string parameter, bool wanted);
};

struct AnimationState {
    struct TimedEvent {
        float Seconds;
        std::function<void(Animator&)> Raise;
    };

    /// Transitions are tried in the order of adding.
    Transition& To(const AnimationState& target) { return Transitions.emplace_back(Transition{&target}); }
    AnimationState& With(std::shared_ptr<const StateBehaviour> behaviour);
    AnimationState& At(float seconds, std::function<void(Animator&)> raise);

    std::string Name;
    Clip Play;
    float Duration = 1;
    std::deque<Transition> Transitions;
    std::vector<std::shared_ptr<const StateBehaviour>> Behaviours;
    std::vector<TimedEvent> Events;
};

/// One state machine. It starts in the state that was added first.
struct AnimationLayer {
    AnimationState& Add(std::string name, Clip clip = {}, float duration = 1);
    /// From any other state; tried before the state's own transitions.
    Transition& FromAnyTo(const AnimationState& target) { return FromAny.emplace_back(Transition{&target}); }

    std::deque<AnimationState> States;
    std::deque<Transition> FromAny;
};

/// Layers whose poses add up, shared by all the animators that play it.
struct AnimationGraph {
    AnimationLayer& AddLayer() { return Layers.emplace_back(); }

    std::deque<AnimationLayer> Layers;
};

}  // namespace Engine
