#pragma once

#include "creatures/employees/employee_states.h"
#include "engine/core/event.h"
#include "foundation/data/id.h"

namespace Utils {
class StackInventory;
}

namespace Gameplay {

class LocationLogic;
class StayTrigger;

/// Names an employee of a location, and says what is wrong when it names none.
class EmployeeId : public Id {
public:
    EmployeeId() = default;
    EmployeeId(std::string location, std::string employee) : Id(std::move(location)), Employee(std::move(employee)) {}

    std::string Employee;

    BaseData* Data() const override;
    const BaseDef* Def() const override;
};

/// A hired hand who carries visitors from the line to the rooms, with a break after every load. Switched off until
/// it is bought.
class Employee : public Component {
public:
    Event<> OnBuyEvent;

    EmployeeId Id;
    Ref<NavAgent> Agent;
    Ref<Engine::Animator> Animator;
    /// Reports the visitors that the employee stands by.
    Ref<Gameplay::StayTrigger> StayTrigger;
    /// Reports the room that the employee stands in.
    Ref<Gameplay::StayTrigger> RoomTrigger;
    Ref<StackInventory> Inv;
    float AnimRunStopVelocity = 0.2f;
    EmployeeStateTakeVisitor StateTakeVisitor;
    EmployeeStateCarryVisitor StateCarryVisitor;
    EmployeeStateSmokeBreak StateSmokeBreak;

    /// Paid for, or free.
    bool IsBought() const;
    bool IsFullInventory() const;
    bool IsEmptyInventory() const;
    Gameplay::LocationLogic& LocationLogic() const { return *_location; }

private:
    void Created() override;
    void Frame() override;

    void StartWork();
    void ApplyImprovements();
    void OnVisitorStay(SceneObject& other);
    void OnRoomStay(SceneObject& other);

    StateMachine<Employee> _machine;
    Ref<Gameplay::LocationLogic> _location;
    float _startSpeed = 0;
};

}  // namespace Gameplay
