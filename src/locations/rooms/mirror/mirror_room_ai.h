#pragma once

#include "engine/core/event.h"
#include "locations/rooms/actor_holder.h"
#include "locations/rooms/base_room_ai.h"
#include "locations/rooms/room_component_holders.h"

namespace Gameplay {

class ExhibitLogic;
class MirrorActorWall;
class MirrorRoomAI;

using MirrorRoomStatePickingVisitors = PickingState<MirrorRoomAI>;

/// Each visitor goes to an exhibit of its own; the first one's decides when the group moves on.
class MirrorRoomStateFrighteningVisitors : public State<MirrorRoomAI> {
public:
    float DelayDropMoney = 0.7f;

    void Enter() override;
    /// The first free, bought exhibit from that position on, or none.
    ExhibitLogic* GetExhibitByIndex(std::size_t index) const;
    void StartNewState();
    void ReleaseAllVisitors();

private:
    Subscription _firstViewing;
};

/// The mirror gives way, and the actors burst through the wall behind it.
class MirrorRoomStateActorPart : public State<MirrorRoomAI> {
public:
    Event<> OnActorBackToDefaultPosition;
    int MoneyForActorScare = 3;
    float DelayDropMoney = 0.7f;
    Ref<MirrorActorWall> ActorWall;

    void Enter() override;
    void Exit() override;
    void ScareVisitor();
    void ReleaseVisitors(int banknotes);

private:
    SceneObject& Mirror() const;
    void Scream(const ActorInf& inf, bool isLead);
    void WalkBack(const ActorInf& inf, bool isLead);
    void Rest();
};

/// The mirror room: no mishaps and no time limit.
class MirrorRoomAI : public BaseRoomAI {
public:
    Ref<MirrorRoomComponentsHolder> ComponentsHolder;
    MirrorRoomStatePickingVisitors StatePickingVisitors;
    MirrorRoomStateFrighteningVisitors StateFrighteningVisitors;
    MirrorRoomStateActorPart StateActorPart;

    MirrorRoomComponentsHolder& Room() const override { return *ComponentsHolder; }
    const ActorHolder& Actors() const;
    const State<MirrorRoomAI>* CurrentState() const { return _stateMachine.CurrentState; }
    bool IsPicking() const override { return StatePickingVisitors.IsCurrentState; }
    State<MirrorRoomAI>& StateAfterPicking() { return StateFrighteningVisitors; }

private:
    void Created() override;
    void Frame() override;

    StateMachine<MirrorRoomAI> _stateMachine;
};

}  // namespace Gameplay
