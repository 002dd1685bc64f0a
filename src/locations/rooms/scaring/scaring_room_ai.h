#pragma once

#include "engine/scene/template.h"
#include "locations/rooms/room_component_holders.h"
#include "locations/rooms/scaring/activity_states.h"
#include "locations/rooms/scaring/scaring_room_states.h"

namespace Gameplay {

class RoomActivityController;

/// A scaring room: it gathers a group, frightens it with exhibits and actors, and lets it go, with a mishap now and
/// then. It advances only while the room is bought.
class ScaringRoomAI : public BaseRoomAI {
public:
    Ref<ScaringRoomComponentsHolder> ComponentsHolder;
    Ref<Gameplay::RoomActivityController> RoomActivityController;
    bool EnableActivity = false;
    /// What a mishap marks its place with.
    Template PointerPrefab;

    RoomStatePickingVisitors StatePickingVisitors;
    RoomStateFrighteningVisitors StateFrighteningVisitors;
    RoomStateActorPart StateActorPart;
    RoomStateFixing StateFixing;
    RoomStateFainting StateFaint;
    RoomStateSleepActor StateSleepActor;
    RoomStatePee StatePee;
    /// In the order of `ActivityType`; a room without a puddle lacks the last.
    std::vector<Ref<RoomActivityState>> ActivityStates;

    ScaringRoomComponentsHolder& Room() const override { return *ComponentsHolder; }
    ScaringRoomLogic& Logic() const { return *ComponentsHolder->ScaringRoomLogic; }
    const ActorHolder& Actors() const;
    const State<ScaringRoomAI>* CurrentState() const { return _stateMachine.CurrentState; }
    bool IsPicking() const override { return StatePickingVisitors.IsCurrentState; }
    State<ScaringRoomAI>& StateAfterPicking() { return StateFrighteningVisitors; }

    /// Starts the location's next mishap if this room can have it now, and gives the state to change to; else none.
    State<ScaringRoomAI>* TrySetActivityState();

private:
    void Created() override;
    void Frame() override;

    StateMachine<ScaringRoomAI> _stateMachine;
};

}  // namespace Gameplay
