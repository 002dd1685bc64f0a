/*
 * Handles a room's visitors from seating to departure. AddVisitor puts each on the next wait
 * point, and once IsGroupReady holds, PickingState moves the room on. DismissAll takes the whole
 * list and sends everyone off with money dropped. _visitorsInRoom is the shared record, and the
 * room's capacity is refreshed here after each change to its length.
 */
#include "locations/rooms/base_room_ai.h"

#include <algorithm>

#include "creatures/visitors/visitor.h"
#include "locations/rooms/exhibits/exhibits_holder.h"
#include "locations/rooms/money_stuck.h"
#include "locations/rooms/room_component_holders.h"
#include "locations/rooms/room_logic.h"
#include "ui/bars/delayer.h"

namespace Gameplay {

void Startle(Visitor& visitor, const SceneObject& actor) {
    visitor.LookAt(actor);
    visitor.ShowFrightEmoji();
    visitor.SetAnimationPreset(VisitorPreset::MediumFright);
}

bool BaseRoomAI::HasPlace() const {
    return IsPicking() && !Room().BaseRoomLogic->IsFull();
}

bool BaseRoomAI::AvailableVisitorsAdding() {
    // HasPlace comes first, so the delayer is not asked while the room cannot take anyone.
    return HasPlace() && Room().Delayer->TryDo(false);
}

void BaseRoomAI::AddVisitor(Visitor& visitor) {
    if (!HasPlace()) return;
    _visitorsInRoom.emplace_back(visitor);
    visitor.SetWaitingBubbleActive(true);
    // The list has already grown, so the first visitor gets point 0 and the third point 2; at()
    // throws if the container has too few children.
    visitor.PlaceFromArms(WaitPoints().at(_visitorsInRoom.size() - 1));
    RefreshCapacity();
}

const std::vector<SceneObject*>& BaseRoomAI::WaitPoints() const {
    return VisitorWaitPointsContainer->Children();
}

bool BaseRoomAI::IsGroupReady() const {
    const auto isSetDown = [](const Visitor* visitor) { return !visitor->IsOnArms() && visitor->IsInPoint(); };
    // The test for a full room matters, because all_of is also true for an empty list.
    return Room().BaseRoomLogic->IsFull() && std::ranges::all_of(_visitorsInRoom, isSetDown);
}

void BaseRoomAI::HideWaitingBubbles() {
    for (const auto& visitor : _visitorsInRoom) visitor->SetWaitingBubbleActive(false);
}

void BaseRoomAI::RefreshCapacity() {
    Room().BaseRoomLogic->UpdateRoomCapacity();
}

std::vector<Ref<Visitor>> BaseRoomAI::TakeVisitors() {
    // Wherever they are sent next, they go at their own pace, and no exhibit hands them on any more.
    Room().ExhibitsHolder->EndFlights();
    std::vector<Ref<Visitor>> visitors = std::exchange(_visitorsInRoom, {});
    RefreshCapacity();
    return visitors;
}

void BaseRoomAI::Dismiss(Visitor& visitor, int banknotes, float dropDelay, Farewell farewell) {
    visitor.DropMoney(banknotes, dropDelay, *Room().MoneyStuck);
    if (farewell != Farewell::Thrilled) visitor.SetAnimationPreset(VisitorPreset::Default);
    visitor.Leave();
    farewell == Farewell::Content ? visitor.ShowSlightSmileEmoji(1.5f) : visitor.ShowDelightEmoji(2);
}

void BaseRoomAI::DismissAll(int banknotes, float dropDelay, Farewell farewell) {
    // Dismiss takes no one off the room's list, so TakeVisitors empties it before the first
    // visitor is sent away.
    for (const auto& visitor : TakeVisitors()) Dismiss(*visitor, banknotes, dropDelay, farewell);
}

}  // namespace Gameplay
