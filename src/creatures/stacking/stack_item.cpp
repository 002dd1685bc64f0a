/*
 * Brings an item to its point and keeps it there with a lag. SetTarget either starts a flight or
 * marks the item as arrived at once. Trail runs in the physics step or after the frame, as the
 * seating says, and eases a remembered pose towards the real point. That pose is the end of the
 * flight while the item is in the air, and the item's own pose after that.
 */
#include "creatures/stacking/stack_item.h"

#include <algorithm>

#include "creatures/stacking/stack_inventory.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "foundation/pool/pool.h"

namespace Utils {
namespace {

constexpr float ShortestFlight = 0.1f;

/// The share of the way to its point that an item makes up in one update.
float TrailingShare(int index, float factor) {
    // A higher index or a larger factor gives a smaller share. With a factor of 0.7, index 4 makes
    // up about 0.27 of the gap and index 9 about 0.14.
    return float(1 / (index + 1.208) / factor);
}

// A quadratic Bezier curve: the control point attracts the path, which does not reach it. With
// both ends at height 0 and the control at 5, the middle of the path is at 2.5.
Vec3 AlongArc(const Vec3& from, const Vec3& control, const Vec3& to, float share) {
    return Lerp(Lerp(from, control, share), Lerp(control, to, share), share);
}

}  // namespace

void StackItem::SetTarget(SceneObject& target, const Seating& seating, Action<> onArrive) {
    _target = target;
    _seating = seating;
    _targetPosition = target.Position();
    _targetRotation = target.Rotation();
    // A flight still under way would go on writing the old path. Its callback is dropped along
    // with it.
    StopMoving();
    if (seating.Immediate) {
        _currentState = PropState::InTarget;
        onArrive();
    } else {
        _currentState = PropState::FlyToTarget;
        _flight = StartRoutine(Fly(std::move(onArrive)));
    }
}

void StackItem::LeaveStack() {
    if (_stack) _stack->Remove(*this);
    StopMoving();
    _target = nullptr;
}

void StackItem::PhysicsStep() {
    if (_seating.IsPhysicsUpdate) Trail();
}

void StackItem::AfterFrame() {
    if (!_seating.IsPhysicsUpdate) Trail();
}

Routine StackItem::Fly(Action<> onArrive) {
    const Vec3 start = Object().Position();
    const Quat startRotation = Object().Rotation();
    // The lower limit keeps the division in the loop away from zero.
    const float duration = std::max(DurationFlying, ShortestFlight);
    for (float time = 0; time < 1; time += Time::Delta() / duration) {
        const float share = FlyingCurve.Evaluate(time);
        // Worked out anew in each frame, because Trail moves the target position during the
        // flight.
        const Vec3 control = _targetPosition + Axes::Up * Height;
        Object().SetPosition(_seating.Jump ? AlongArc(start, control, _targetPosition, share)
                                           : Lerp(start, _targetPosition, share));
        Object().SetRotation(Lerp(startRotation, _targetRotation, share));
        co_await NextFrame();
    }
    // The loop ends without a step at exactly 1, so the final pose is set here.
    TakeTargetPose();
    _currentState = PropState::InTarget;
    if (auto* pooled = Object().Get<PoolItem>(); pooled && _seating.DestroyOnArrive) pooled->Release();
    onArrive();
}

void StackItem::Trail() {
    if (!_target) return;
    _targetPosition = Lerp(_targetPosition, _target->Position(), TrailingShare(_seating.Index, ParabolaFactorPosition));
    _targetRotation = Lerp(_targetRotation, _target->Rotation(), TrailingShare(_seating.Index, ParabolaFactorRotation));
    if (_currentState == PropState::InTarget) TakeTargetPose();
}

void StackItem::TakeTargetPose() {
    Object().SetPosition(_targetPosition).SetRotation(_targetRotation);
}

}  // namespace Utils
