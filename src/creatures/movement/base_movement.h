#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "foundation/namespaces.h"

namespace Utils {

/// Walks a visitor or an actor over the navigation mesh. A move reports its arrival once; a new move replaces the old
/// one without reporting it.
class BaseMovement : public Component {
public:
    /// As an arrive distance: use `DefaultArriveDistance`.
    static constexpr float DefaultDistance = -1;

    /// Optional.
    Ref<Engine::Collider> Collider;
    Ref<NavAgent> Agent;
    /// They receive "Moving".
    std::vector<Ref<Animator>> Animators;
    float DefaultArriveDistance = 1;
    float AnimRunStopVelocity = 0.2f;
    float UpdatePathDelay = 0.08f;

    void MoveTo(const Vec3& point, float arriveDistance = DefaultDistance, Action<> onArrive = {});
    void MoveTo(const Vec3& point, const Quat& endRotation, float arriveDistance = DefaultDistance,
                Action<> onArrive = {});
    /// Keeps following after the arrival, until the next move or `StopMove`.
    void FollowAt(SceneObject& target, float arriveDistance = DefaultDistance, Action<> onArrive = {});
    void LookAt(const SceneObject& target);
    void StopMove();
    bool IsInPoint() const { return _isInPoint; }

    /// Relative to the agent's own speed and acceleration, not to the last modifier.
    void SetSpeedModifier(float modifier);
    /// The last one set, so that a hurry can be undone.
    float SpeedModifier() const { return _speedModifier; }
    /// Off while the creature is carried.
    void SetActive(bool isActive);

private:
    struct Pace {
        float Speed;
        float Acceleration;
    };

    void Frame() override;

    void Begin(const Vec3& destination, float arriveDistance, Action<> onArrive);
    void KeepUpWithTarget();
    void Arrive();
    void ShowMoving(bool isMoving);
    void TurnWith(Tween turn);

    Vec3 _goal;
    Ref<SceneObject> _followTarget;
    std::optional<Quat> _endRotation;
    std::optional<Pace> _defaultPace;
    Action<> _onArrive;
    Tween _turn;
    double _timeLastUpdatePath = -1;
    float _speedModifier = 1;
    float _arriveDistance = 0.1f;
    bool _isInPoint = true;
    bool _isMoving = false;
};

/// The unhurried turn with which every walker settles at its place.
Tween TurnOnArrival(SceneObject& walker, const Quat& rotation);

}  // namespace Utils
