/*
 * Sends a navigation agent to a point or after a moving target, and judges the arrival itself by
 * the straight distance to the goal. Every move goes through Begin, which clears what the previous
 * one left behind. Frame then updates the goal, tests for arrival and tells the animators whether
 * the agent is moving.
 */
#include "creatures/movement/base_movement.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"

namespace Utils {
namespace {

constexpr float LookSeconds = 0.25f;
constexpr float ArrivalTurnSeconds = 0.5f;

}  // namespace

Tween TurnOnArrival(SceneObject& walker, const Quat& rotation) {
    return Tweens::Rotate(walker, rotation, ArrivalTurnSeconds).SetEase(Ease::OutCubic);
}

void BaseMovement::MoveTo(const Vec3& point, float arriveDistance, Action<> onArrive) {
    Begin(point, arriveDistance, std::move(onArrive));
    // Arrival is measured from the nearest spot on the mesh, since a point off the mesh might
    // never come within the arrive distance.
    if (const NavMesh* mesh = NavMesh::Current()) _goal = mesh->Nearest(point);
}

void BaseMovement::MoveTo(const Vec3& point, const Quat& endRotation, float arriveDistance, Action<> onArrive) {
    MoveTo(point, arriveDistance, std::move(onArrive));
    // Set after the inner call, because Begin clears the end rotation.
    _endRotation = endRotation;
}

void BaseMovement::FollowAt(SceneObject& target, float arriveDistance, Action<> onArrive) {
    Begin(target.Position(), arriveDistance, std::move(onArrive));
    // Begin drops the follow target, so this too has to come after it.
    _followTarget = target;
}

void BaseMovement::LookAt(const SceneObject& target) {
    const Vec3 point = target.Position();
    // The target's height is replaced by the walker's own, which keeps the walker from tilting up
    // or down.
    TurnWith(Tweens::LookAt(Object(), {point.x, Object().Position().y, point.z}, LookSeconds));
}

void BaseMovement::StopMove() {
    Agent->ResetPath();
    _turn.Kill();
    _followTarget = nullptr;
    _onArrive = nullptr;
    _isInPoint = true;
}

void BaseMovement::SetSpeedModifier(float modifier) {
    // The agent's own pace is saved once, before the first change. On a speed of 4, a modifier of
    // 2 and then one of 0.5 give 8 and then 2.
    if (!_defaultPace) _defaultPace = {Agent->Speed, Agent->Acceleration};
    _speedModifier = modifier;
    Agent->Speed = _defaultPace->Speed * modifier;
    Agent->Acceleration = _defaultPace->Acceleration * modifier;
}

void BaseMovement::SetActive(bool isActive) {
    if (Collider) Collider->SetEnabled(isActive);
    Agent->SetEnabled(isActive);
}

void BaseMovement::Frame() {
    if (_followTarget) KeepUpWithTarget();
    if (!_isInPoint && Distance(Object().Position(), _goal) < _arriveDistance) Arrive();
    ShowMoving(Length(Agent->Velocity()) > AnimRunStopVelocity);
}

void BaseMovement::ShowMoving(bool isMoving) {
    if (std::exchange(_isMoving, isMoving) == isMoving) return;
    for (const auto& animator : Animators) animator->SetBool("Moving", isMoving);
}

void BaseMovement::Begin(const Vec3& destination, float arriveDistance, Action<> onArrive) {
    _turn.Kill();
    _followTarget = nullptr;
    _endRotation.reset();
    _goal = destination;
    // Anything within 0.1 of the marker -1 means the default, which avoids an exact comparison of
    // floats. A distance of 0.5 is kept as it is.
    _arriveDistance = std::abs(arriveDistance - DefaultDistance) < 0.1f ? DefaultArriveDistance : arriveDistance;
    _onArrive = std::move(onArrive);
    _isInPoint = false;
    Agent->SetDestination(destination);
}

void BaseMovement::KeepUpWithTarget() {
    _goal = _followTarget->Position();
    // The goal is fresh in every frame, but a new path is requested only after UpdatePathDelay has
    // passed, and not while the agent is disabled.
    if (!Agent->IsEnabled() || Time::Now() <= _timeLastUpdatePath + UpdatePathDelay) return;
    Agent->SetDestination(_goal);
    _timeLastUpdatePath = Time::Now();
}

void BaseMovement::Arrive() {
    if (_endRotation) TurnWith(TurnOnArrival(Object(), *_endRotation));
    // Set before the callback runs: a move started there sets it back to false, and that must
    // last.
    _isInPoint = true;
    // Taken out first, because it may start the next move.
    std::exchange(_onArrive, nullptr)();
}

void BaseMovement::TurnWith(Tween turn) {
    std::exchange(_turn, std::move(turn)).Kill();
}

}  // namespace Utils
