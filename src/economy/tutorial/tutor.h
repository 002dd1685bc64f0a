#pragma once

#include "economy/tutorial/tutor_states.h"
#include "engine/core/run_static.h"

namespace Gameplay {

class LocationLogic;

/// Guides a new player through five steps. It saves nothing but its end: a restart resumes at the first unmet goal.
class Tutor : public Component {
public:
    /// Raised once, after the pass has been saved.
    static inline RunStatic<Event<>> OnComplete;

    /// Every spot that the steps do not need: the start money must not be spent there.
    std::vector<Ref<PaySpot>> MoneyTakersForDisable;
    TutorStateTakeStartMoney StateTakeStartMoney;
    TutorStateBuyRoom StateBuyRoom;
    TutorStateUpgradeRoom StateUpgradeRoom;
    TutorStateTakeFirstVisitor StateTakeFirstVisitor;
    TutorStatePlaceFirstVisitor StatePlaceFirstVisitor;

    LocationLogic& Location() const;
    void SetActiveMoneyTakerForTutor(bool isActive);
    void SetActiveQueueForTutor(bool isActive);

private:
    void FirstFrame() override;
    void PhysicsStep() override { _steps.PhysicsUpdate(); }
    void Frame() override { _steps.LogicUpdate(); }

    void CompleteTutor();

    StateMachine<Tutor> _steps;
};

}  // namespace Gameplay
