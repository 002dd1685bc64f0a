#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/template.h"
#include "foundation/data/id.h"
#include "foundation/state_machine.h"

namespace UI {
class CircleTutor;
}

namespace Gameplay {

class BaseRoomLogic;
class PaySpot;
class Tutor;
class Visitor;

/// Step 1: pick up the money that lies on the floor.
class TutorStateTakeStartMoney : public State<Tutor> {
public:
    struct MoneyForTutor {
        Ref<SceneObject> Point;
        int Value = 0;
    };

    Template MoneyPrefab;
    std::vector<MoneyForTutor> MoneysForTutor;
    /// What the arrow points at.
    Ref<SceneObject> MoneyContainer;

    void Enter() override;
    void LogicUpdate() override;
    void Exit() override;

private:
    bool HasStartMoney() const;
    void OnMoneyChanged();

    bool _isFirstTouchMade = false;
};

/// A step that points at its goal a moment after it is entered.
class TutorPointingState : public State<Tutor> {
public:
    /// Optional.
    Ref<CircleTutor> Circle;
    float EnterDelay = 0.3f;

    void Enter() override;
    void Exit() override;

protected:
    void PointAt(SceneObject& goal);

private:
    virtual void ShowGoal() = 0;

    RoutineHandle _delayedEntry;
    Ref<SceneObject> _goal;
};

/// A step that keeps a spot hidden until its turn, and ends with a purchase.
class TutorPurchaseState : public TutorPointingState {
public:
    Id IdForBuying;
    Ref<PaySpot> MoneyTaker;

    void Init(Tutor& target, Utils::StateMachine<Tutor>& stateMachine) override;
    void Enter() override;
    void Exit() override;

    bool IsGoalBought() const;

protected:
    void ShowGoal() override;

private:
    virtual void Advance() = 0;
};

/// Step 2: buy the first room.
class TutorStateBuyRoom : public TutorPurchaseState {
public:
    void Exit() override;

private:
    void Advance() override;
};

/// Step 3: pay the room's upgrade spot, and take the exhibit in the second row of its window.
class TutorStateUpgradeRoom : public TutorPurchaseState {
public:
    void Exit() override;

private:
    void ShowGoal() override;
    void Advance() override;

    void GuideToRow();
    void OnRowClicked();
};

/// Step 4: pick up a visitor.
class TutorStateTakeFirstVisitor : public TutorPointingState {
public:
    Ref<SceneObject> VisitorStartPos;
    Vec3 CircleTutorOffset;

    void LogicUpdate() override;
    void Exit() override;

    bool IsVisitorCarried() const;

private:
    void ShowGoal() override;

    Ref<Visitor> _visitor;
};

/// Step 5: carry the visitor into the room, where `Circle` lies.
class TutorStatePlaceFirstVisitor : public TutorPointingState {
public:
    Event<> OnExitState;
    Ref<BaseRoomLogic> RoomLogic;

    void LogicUpdate() override;
    void Exit() override;

private:
    void ShowGoal() override;
};

/// A closing step for a longer tutorial; `Tutor` does not hold one.
class TutorStateBuyChairAndTV : public TutorPurchaseState {
public:
    void Exit() override;

private:
    void Advance() override;
};

}  // namespace Gameplay
