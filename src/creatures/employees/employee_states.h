#pragma once

#include "engine/scene/component.h"
#include "foundation/state_machine.h"

namespace Gameplay {

class BaseRoomComponentHolder;
class Employee;

/// Stands by the line until the stack is full.
class EmployeeStateTakeVisitor : public State<Employee> {
public:
    Ref<SceneObject> PointForTakeVisitor;

    void Enter() override;
    void LogicUpdate() override;

private:
    void HeadForPoint();

    bool _isInPoint = false;
};

/// Brings the stack to the rooms that have free places.
class EmployeeStateCarryVisitor : public State<Employee> {
public:
    /// Set on the second employee only, who then keeps away from the room that this one is serving.
    Ref<Employee> FirstEmployee;
    /// Where the employee waits while every room is full.
    Ref<SceneObject> AfkPoint;

    void LogicUpdate() override;

private:
    bool IsColleaguesRoom(const BaseRoomComponentHolder* room) const;
    BaseRoomComponentHolder* FindFreeRoom() const;
    void HeadFor(const SceneObject& point);

    Ref<BaseRoomComponentHolder> _room;
    double _timeLastSetDestination = 0;
};

/// Rests at the location's break point.
class EmployeeStateSmokeBreak : public State<Employee> {
public:
    float TimeSmokeBreak = 3;

    void Enter() override;
    void LogicUpdate() override;

private:
    SceneObject& SmokeBreakPoint() const;

    bool _isInSmokeBreakPoint = false;
};

}  // namespace Gameplay
