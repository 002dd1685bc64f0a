#pragma once

#include "foundation/data/id.h"
#include "locations/rooms/base_room_ai.h"
#include "locations/rooms/room_component_holders.h"

namespace Gameplay {

class ExhibitLogic;
class PresentGiver;
class ShootingAssistant;
class ShootingRoomAI;

using ShootingRoomStatePickingVisitors = PickingState<ShootingRoomAI>;

/// A state that can end a visit to the gallery.
class ShootingRoomPayingState : public State<ShootingRoomAI> {
public:
    float ReleaseDelay = 3;
    int MoneyDrop = 5;
    float DelayDropMoney = 0.7f;

protected:
    /// Everyone pays and leaves, and the room gathers its next group.
    void EndVisit(int banknotes);
};

/// Visitors beyond the number of guns wait, and leave with the others.
class ShootingRoomStateShooting : public ShootingRoomPayingState {
public:
    float ShootingTime = 0;

    void Enter() override;
    void Exit() override;

private:
    Routine Play();
    void StopShooting();
};

/// One visitor fetches a prize while the others cheer.
class ShootingRoomStateCelebrate : public ShootingRoomPayingState {
public:
    Ref<SceneObject> PresentPoint;
    Ref<Gameplay::PresentGiver> PresentGiver;
    /// Optional.
    Ref<ShootingAssistant> Assistant;
    /// Once it is bought, the winner gets a mask too.
    Ref<ExhibitLogic> MaskShelf;

    void Enter() override;
    void Exit() override;

private:
    Routine Reward(Ref<Visitor> winner);
};

/// The shooting gallery, whose visitors come to play instead of to be frightened.
class ShootingRoomAI : public BaseRoomAI {
public:
    Ref<ShootingRoomComponentsHolder> ComponentsHolder;
    /// Its purchase starts the celebrations.
    BuyBlockerId BuyBlockerCelebrateState;
    ShootingRoomStatePickingVisitors StatePickingVisitors;
    ShootingRoomStateShooting StateShooting;
    ShootingRoomStateCelebrate StateCelebrate;

    ShootingRoomComponentsHolder& Room() const override { return *ComponentsHolder; }
    const State<ShootingRoomAI>* CurrentState() const { return _stateMachine.CurrentState; }
    bool IsPicking() const override { return StatePickingVisitors.IsCurrentState; }
    State<ShootingRoomAI>& StateAfterPicking() { return StateShooting; }

private:
    void Created() override;
    void Frame() override;

    StateMachine<ShootingRoomAI> _stateMachine;
};

}  // namespace Gameplay
