#pragma once

#include "engine/core/event.h"
#include "locations/rooms/actor_holder.h"
#include "locations/rooms/base_room_ai.h"

namespace Gameplay {

class ExhibitLogic;
class ScaringRoomAI;

/// Also holds the room while a mishap waits for the hero, and ends the mishap once it is resolved.
class RoomStatePickingVisitors : public PickingState<ScaringRoomAI> {
public:
    float SickEmojiDelayShows = 3;

    void LogicUpdate() override;

private:
    bool IsHeldByMishap();
    void ShowSickEmoji();

    RoutineHandle _sickEmojiShowing;
};

/// Sends the group from one exhibit to the next until its time is up.
class RoomStateFrighteningVisitors : public State<ScaringRoomAI> {
public:
    /// With every exhibit bought.
    float FullTimeInRoom = 12;
    float DelayDropMoney = 0.7f;

    float MaxTimeInRoom() const;
    void ReleaseAllVisitors();

    void Init(ScaringRoomAI& target, Utils::StateMachine<ScaringRoomAI>& stateMachine) override;
    void Enter() override;
    void LogicUpdate() override;
    void Exit() override;

private:
    /// Never back to the exhibit that it `left`.
    void SendToFreeExhibit(Visitor* visitor, const ExhibitLogic* left = nullptr);

    double _timeStartFrightenState = 0;
    bool _actorBoughtAtStart = false;
    bool _activityAvailableAtStart = false;
};

/// The actors walk out and scream, and the group pays a bonus.
class RoomStateActorPart : public State<ScaringRoomAI> {
public:
    /// Once for each actor, after each scare.
    Event<> OnActorBackToDefaultPosition;
    int MoneyForActorScare = 3;
    int MoneyForSuperRoom = 3;
    float DelayDropMoney = 0.7f;

    void Enter() override;
    void ScareAllVisitors(bool isSuperScare);

private:
    void Scream(const ActorInf& inf, bool isLead);
    void WalkBack(const ActorInf& inf);
    void OrdinaryScare(int banknotes);
    void SuperScare(int banknotes);
    /// Runs `action` when the first actor is back.
    void WhenActorIsBack(Action<> action);
};

}  // namespace Gameplay
