#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tweens/ease.h"
#include "foundation/namespaces.h"

namespace Utils {

class StackInventory;

enum class StackItemId { Money, Block, Visitor, Present };
enum class PropState { InTarget, FlyToTarget };

/// How an item gets to its point, and how it rides there.
struct Seating {
    /// The higher in the stack, the more the item lags behind its point.
    int Index = 0;
    bool Jump = true;
    /// No flight: the item glides over by trailing.
    bool Immediate = false;
    bool IsPhysicsUpdate = false;
    /// Back to the pool when the flight ends.
    bool DestroyOnArrive = false;
};

/// Something that can be carried. It flies to a point, and trails that point for as long as it is enabled.
class StackItem : public Component {
public:
    StackItemId ID = StackItemId::Money;
    /// Of the arc's control point above the target.
    float Height = 5;
    float DurationFlying = 0.5f;
    Curve FlyingCurve;
    float ParabolaFactorPosition = 0.7f;
    float ParabolaFactorRotation = 2.25f;

    PropState CurrentState() const { return _currentState; }
    void SetTarget(SceneObject& target, const Seating& seating = {}, Action<> onArrive = {});
    void StopMoving() { _flight.Stop(); }
    /// Gets out of whichever stack holds it, and follows nothing.
    void LeaveStack();

private:
    friend class StackInventory;

    void PhysicsStep() override;
    void AfterFrame() override;

    Routine Fly(Action<> onArrive);
    void Trail();
    void TakeTargetPose();

    Ref<StackInventory> _stack;
    Ref<SceneObject> _target;
    Seating _seating;
    RoutineHandle _flight;
    Vec3 _targetPosition;
    Quat _targetRotation;
    PropState _currentState = PropState::InTarget;
};

}  // namespace Utils
