#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/state_machine.h"

namespace Gameplay {

class BaseRoomComponentHolder;
class Visitor;

/// How a visitor leaves a room.
enum class Farewell {
    /// Calm again, with a slight smile.
    Content,
    /// Still shaking, and delighted.
    Thrilled,
    /// Calm again, and delighted.
    Overjoyed,
};

/// Turns a visitor, frightened, towards an actor.
void Startle(Visitor& visitor, const SceneObject& actor);

/// What every kind of room does with its visitors: seating them, and sending them off with their money paid.
class BaseRoomAI : public Component {
public:
    /// Its children are the wait points; it needs one for each place in the room.
    Ref<SceneObject> VisitorWaitPointsContainer;

    /// It is gathering a group, and is not full.
    bool HasPlace() const;
    /// Whether the room takes a visitor now. Carriers ask on every step, which is what fills the room's delayer.
    bool AvailableVisitorsAdding();
    /// Ignored unless the room is gathering a group and has a place.
    void AddVisitor(Visitor& visitor);

    /// In the order of placing.
    const std::vector<Ref<Visitor>>& VisitorsInRoom() const { return _visitorsInRoom; }
    int VisitorsCount() const { return static_cast<int>(_visitorsInRoom.size()); }
    const std::vector<SceneObject*>& WaitPoints() const;
    virtual BaseRoomComponentHolder& Room() const = 0;
    virtual bool IsPicking() const = 0;

    /// Full, and everyone has been set down.
    bool IsGroupReady() const;
    void HideWaitingBubbles();
    void RefreshCapacity();
    /// Empties the room's list and hands it over. Whoever ran from an exhibit stops running from it.
    std::vector<Ref<Visitor>> TakeVisitors();
    void Dismiss(Visitor& visitor, int banknotes, float dropDelay, Farewell farewell);
    void DismissAll(int banknotes, float dropDelay, Farewell farewell);

private:
    std::vector<Ref<Visitor>> _visitorsInRoom;
};

/// Gathers a group, and changes to the next state when it is complete.
template <class AI>
class PickingState : public State<AI> {
public:
    void Enter() override {
        State<AI>::Enter();
        this->Target->RefreshCapacity();
    }

    void LogicUpdate() override {
        if (this->Target->IsGroupReady()) this->StateMachine->ChangeState(this->Target->StateAfterPicking());
    }

    void Exit() override {
        State<AI>::Exit();
        this->Target->HideWaitingBubbles();
    }
};

}  // namespace Gameplay
