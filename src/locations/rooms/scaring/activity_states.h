#pragma once

#include "engine/core/math.h"
#include "locations/rooms/base_room_ai.h"

namespace Gameplay {

class ExhibitLogic;
class Puddle;
class ScaringRoomAI;

/// Stages a mishap: it shows it to the player and marks the place. The repair belongs to whatever went wrong.
class RoomActivityState : public State<ScaringRoomAI> {
public:
    float DelayDropMoney = 0.7f;

    virtual bool IsAvailable() const { return true; }
    void Init(ScaringRoomAI& target, Utils::StateMachine<ScaringRoomAI>& stateMachine) override;

protected:
    /// Keeps the room's first visitor as the culprit, and sends the others home.
    void SingleOutCulprit();
    static void ShowToPlayer(SceneObject& place, float showTime);
    void PlacePointer(SceneObject& place);
    void RemovePointer();
    void HideTvAndPointer();
    void PayForVisit();
    /// Runs `action` after a moment's pause, unless the culprit's visit has ended by then.
    void AfterMoment(Action<> action);
    void BackToPicking();

    Ref<Visitor> _culprit;

private:
    Ref<SceneObject> _pointer;
};

/// A visitor runs into an exhibit and breaks it.
class RoomStateFixing : public RoomActivityState {
public:
    float ShowBreakTime = 3;

    bool IsAvailable() const override;
    void Enter() override;

private:
    std::vector<Ref<ExhibitLogic>> Breakables() const;
    void Crash();
    void OnCulpritStandUp();
    void OnFixed();

    Ref<ExhibitLogic> _brokeExhibit;
};

/// A visitor faints, and holds the room in this state until the hero has revived it.
class RoomStateFainting : public RoomActivityState {
public:
    float ShowFaintingDelay = 0.7f;

    void Enter() override;

private:
    void OnCulpritStandUp();
};

/// The room's first actor oversleeps in the dark.
class RoomStateSleepActor : public RoomActivityState {
public:
    bool IsAvailable() const override;
    void Enter() override;

private:
    void SetDark(bool isDark);
};

/// A visitor wets the floor.
class RoomStatePee : public RoomActivityState {
public:
    float ShowPeePuddleTime = 3;

    void Enter() override;

private:
    Gameplay::Puddle& Puddle() const;
    Vec3 ChoosePlace() const;
    void Wet();
    void OnRelieved();
};

}  // namespace Gameplay
