/*
 * Walks an employee round a loop: wait by the line until the stack is full, carry until it is
 * empty, take a break, return to the line. The states only steer and watch the stack; Employee's
 * trigger handlers move the visitors. LogicUpdate runs every frame, so settled flags and a repath
 * delay keep orders from being repeated each time.
 */
#include "creatures/employees/employee_states.h"

#include "creatures/employees/employee.h"
#include "creatures/movement/base_movement.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/tweens/tweens.h"
#include "locations/location_logic.h"
#include "locations/rooms/base_room_ai.h"
#include "locations/rooms/room_component_holders.h"
#include "locations/rooms/room_logic.h"
#include "locations/rooms/room_model.h"

namespace Gameplay {
namespace {

/// Squared distances. The gap between them keeps an employee from fidgeting on its point.
constexpr float Arrived = 0.1f;
// In plain distance, an employee settles within about 0.32 of its point and sets off again beyond
// about 0.39.
constexpr float Drifted = 0.15f;
constexpr double RepathSeconds = 0.5;

float SquaredDistance(const Employee& employee, const SceneObject& point) {
    return SquaredLength(employee.Object().Position() - point.Position());
}

/// Stops there and faces the point's way, if the employee has got that far.
bool TrySettleAt(const Employee& employee, const SceneObject& point) {
    if (SquaredDistance(employee, point) >= Arrived) return false;
    employee.Agent->ResetPath();
    Tweens::Kill(employee.Object());
    TurnOnArrival(employee.Object(), point.Rotation());
    return true;
}

}  // namespace

void EmployeeStateTakeVisitor::Enter() {
    State::Enter();
    HeadForPoint();
}

void EmployeeStateTakeVisitor::LogicUpdate() {
    if (Target->IsFullInventory()) return StateMachine->ChangeState(Target->StateCarryVisitor);
    if (!_isInPoint) {
        _isInPoint = TrySettleAt(*Target, *PointForTakeVisitor);
    } else if (SquaredDistance(*Target, *PointForTakeVisitor) > Drifted) {
        HeadForPoint();
    }
}

void EmployeeStateTakeVisitor::HeadForPoint() {
    _isInPoint = false;
    // The turn begun on arrival may still be running and would keep rotating the employee as it
    // walks.
    Tweens::Kill(Target->Object());
    Target->Agent->SetDestination(PointForTakeVisitor->Position());
}

void EmployeeStateCarryVisitor::LogicUpdate() {
    if (Target->IsEmptyInventory()) {
        // Forgetting the room also frees it for the colleague, who compares against this field.
        _room = nullptr;
        return StateMachine->ChangeState(Target->StateSmokeBreak);
    }
    if (!_room || IsColleaguesRoom(_room)) _room = FindFreeRoom();
    // With no free room, a partly filled stack goes back to the line for more. With a capacity of
    // 3, two visitors return there, while three go on to wait at AfkPoint.
    if (!_room && !Target->IsFullInventory()) return StateMachine->ChangeState(Target->StateTakeVisitor);
    if (_room && _room->BaseRoomAI->HasPlace()) return HeadFor(*_room->BaseRoomAI->WaitPoints().at(0));
    _room = FindFreeRoom();
    HeadFor(*AfkPoint);
}

bool EmployeeStateCarryVisitor::IsColleaguesRoom(const BaseRoomComponentHolder* room) const {
    // Callers pass a room that is not null, so a first employee without a room matches nothing.
    return FirstEmployee && FirstEmployee->StateCarryVisitor._room == room;
}

BaseRoomComponentHolder* EmployeeStateCarryVisitor::FindFreeRoom() const {
    for (const auto& room : Target->LocationLogic().Rooms()) {
        // Being empty is not enough: a room with a fainted visitor takes nobody until the hero has come.
        if (room->BaseRoomAI->HasPlace() && !IsColleaguesRoom(room)) return room;
    }
    return nullptr;
}

void EmployeeStateCarryVisitor::HeadFor(const SceneObject& point) {
    // An order at 10.0 seconds blocks further ones until 10.5, whichever point they name.
    if (Time::Now() < _timeLastSetDestination + RepathSeconds) return;
    _timeLastSetDestination = Time::Now();
    Target->Agent->SetDestination(point.Position());
}

void EmployeeStateSmokeBreak::Enter() {
    State::Enter();
    _isInSmokeBreakPoint = false;
    Target->Agent->SetDestination(SmokeBreakPoint().Position());
}

void EmployeeStateSmokeBreak::LogicUpdate() {
    if (_isInSmokeBreakPoint || !TrySettleAt(*Target, SmokeBreakPoint())) return;
    // Keeps later updates from starting another timer during the break; Enter clears it for the
    // next one.
    _isInSmokeBreakPoint = true;
    Target->After(Seconds(TimeSmokeBreak), {this, [this] { StateMachine->ChangeState(Target->StateTakeVisitor); }});
}

SceneObject& EmployeeStateSmokeBreak::SmokeBreakPoint() const {
    return *Target->LocationLogic().EmployeeAfkPoint;
}

}  // namespace Gameplay
