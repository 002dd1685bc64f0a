/*
 * Prepares a scaring room's states, runs them while the room is bought, and picks the mishap that
 * a group may cause. Created initializes the states before it starts the machine with picking.
 */
#include "locations/rooms/scaring/scaring_room_ai.h"

#include "locations/activities/room_activity_controller.h"
#include "locations/rooms/room_logic.h"
#include "locations/rooms/room_model.h"

namespace Gameplay {

const ActorHolder& ScaringRoomAI::Actors() const {
    return Logic().ActorHolder;
}

void ScaringRoomAI::Created() {
    StatePickingVisitors.Init(*this, _stateMachine);
    StateFrighteningVisitors.Init(*this, _stateMachine);
    StateActorPart.Init(*this, _stateMachine);
    _stateMachine.Initialize(StatePickingVisitors);
    // ActivityStates must stay empty in such a room, because TrySetActivityState does not look at
    // EnableActivity.
    if (!EnableActivity) return;
    StateFixing.Init(*this, _stateMachine);
    StateFaint.Init(*this, _stateMachine);
    StateSleepActor.Init(*this, _stateMachine);
    if (Room().PeeHandler) StatePee.Init(*this, _stateMachine);
    RoomActivityController->Rooms.emplace_back(this);
}

void ScaringRoomAI::Frame() {
    if (Room().RoomModel->IsBought()) _stateMachine.LogicUpdate();
}

State<ScaringRoomAI>* ScaringRoomAI::TrySetActivityState() {
    if (ActivityStates.empty() || !RoomActivityController->IsActivityAvailable()) return nullptr;
    // The location's count serves as the index: at 2 the third state is next, and a room with only
    // two states declines.
    const auto next = static_cast<std::size_t>(RoomActivityController->ActivityCount());
    if (next >= ActivityStates.size() || !ActivityStates[next]->IsAvailable()) return nullptr;
    RoomActivityController->StartActivity(*this);
    return ActivityStates[next].Get();
}

}  // namespace Gameplay
