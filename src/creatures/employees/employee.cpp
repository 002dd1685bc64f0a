/*
 * Sets up an employee at purchase and moves visitors on and off its stack. StartWork prepares the
 * states and starts the machine, which Frame then drives. The states choose where to walk, while
 * the trigger handlers do the handing over: OnVisitorStay fills the stack and OnRoomStay empties
 * it. The states learn of this only through how full the stack is.
 */
#include "creatures/employees/employee.h"

#include "creatures/visitors/visitor.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/colliders/physics_relays.h"
#include "foundation/data/player_saves.h"
#include "foundation/locator.h"
#include "locations/location_logic.h"
#include "locations/rooms/base_room_ai.h"
#include "locations/rooms/room_component_holders.h"
#include "locations/rooms/room_logic.h"

namespace Gameplay {

BaseData* EmployeeId::Data() const {
    LocationData* location = PlayerSaves::I().PlacementsData.GetLocationData(Location);
    return location ? location->GetEmployeeData(Employee) : nullptr;
}

// The location is checked first, so when both names are empty only the location is reported.
const BaseDef* EmployeeId::Def() const {
    if (const BaseData* data = Data()) return &data->BaseDef;
    Log::Error(Location.empty()   ? "Location cannot be empty!"
               : Employee.empty() ? "Employee cannot be empty!"
                                  : "EmployeeDef not found!");
    return nullptr;
}

bool Employee::IsBought() const {
    const BaseData* data = Id.Data();
    return data && data->CountsAsBought();
}

bool Employee::IsFullInventory() const {
    return Inv->IsFull();
}

bool Employee::IsEmptyInventory() const {
    return Inv->IsEmpty();
}

void Employee::Created() {
    _location = Gameplay::LocationLogic::Above(Object());
    _startSpeed = Agent->Speed;
    StayTrigger->OnInteractSceneObject.Add(this, &Employee::OnVisitorStay);
    RoomTrigger->OnInteractSceneObject.Add(this, &Employee::OnRoomStay);
    Inv->LeanWhileLoaded(*Animator);
    if (IsBought()) return StartWork();
    Object().SetActive(false);
    // Def succeeds only when Data finds something, so Data can be used below without a null check.
    // On failure it has already logged the reason.
    if (!Id.Def()) return;
    Id.Data()->IsBought.Subscribe(this, [this](bool isBought, bool) {
        if (isBought) StartWork();
    });
}

void Employee::Frame() {
    Animator->SetBool("moving", Length(Agent->Velocity()) > AnimRunStopVelocity);
    _machine.LogicUpdate();
}

void Employee::StartWork() {
    Object().SetActive(true);
    GameSession::ImprovementsModelEmployee().OnUpgraded.Add(this, &Employee::ApplyImprovements);
    ApplyImprovements();
    StateTakeVisitor.Init(*this, _machine);
    StateCarryVisitor.Init(*this, _machine);
    StateSmokeBreak.Init(*this, _machine);
    // Init gives the states their employee and machine, so it must come before the first state
    // starts.
    _machine.Initialize(StateTakeVisitor);
    OnBuyEvent();
}

void Employee::ApplyImprovements() {
    ImprovementsModel& improvements = GameSession::ImprovementsModelEmployee();
    // Multiplies the speed saved in Created, so upgrades do not compound: from 4, values of 1.5
    // and then 2 give 6 and then 8, not 12.
    Agent->Speed = _startSpeed * improvements.GetValue(ImprovementId::EmployeeSpeed);
    Inv->SetMaxStackItems(int(improvements.GetValue(ImprovementId::EmployeeCapacity)));
}

void Employee::OnVisitorStay(SceneObject& other) {
    if (Locator::IsReception() || Inv->IsFull()) return;
    Visitor* visitor = other.Get<Visitor>();
    if (visitor && visitor->TryGoOnHero()) Inv->TryTakeStackItem(visitor->GetOnArms());
}

void Employee::OnRoomStay(SceneObject& other) {
    if (Locator::IsReception() || Inv->IsEmpty()) return;
    const auto* room = other.Get<BaseRoomComponentHolder>();
    if (!room || room->BaseRoomLogic->IsFull() || !room->BaseRoomAI->AvailableVisitorsAdding()) return;
    // TakeFrom's result is used unchecked, which relies on the IsEmpty test above. One report
    // hands over one visitor.
    room->BaseRoomAI->AddVisitor(*Visitor::TakeFrom(*Inv));
}

}  // namespace Gameplay
