/*
 * Wires the five tutorial steps together and runs them, or switches its object off when the pass
 * is already saved. The steps do the guiding and hand over to one another; leaving the last one
 * leads to CompleteTutor.
 */
#include "economy/tutorial/tutor.h"

#include "creatures/visitors/visitor_queue.h"
#include "economy/money_takers/pay_spot.h"
#include "foundation/locator.h"
#include "locations/location_logic.h"

namespace Gameplay {

LocationLogic& Tutor::Location() const {
    return *Object().GetInParents<LocationLogic>();
}

void Tutor::SetActiveMoneyTakerForTutor(bool isActive) {
    for (PaySpot* spot : MoneyTakersForDisable) spot->SetHeldBack(!isActive);
}

void Tutor::SetActiveQueueForTutor(bool isActive) {
    Location().VisitorQueue->IsSpawnEnable = isActive;
}

void Tutor::FirstFrame() {
    if (Locator::IsTutorPassed().Value()) return Object().SetActive(false);
    StateTakeStartMoney.Init(*this, _steps);
    StateBuyRoom.Init(*this, _steps);
    StateUpgradeRoom.Init(*this, _steps);
    StateTakeFirstVisitor.Init(*this, _steps);
    StatePlaceFirstVisitor.Init(*this, _steps);
    // The first step may move on at once, so the others must be initialised before it starts.
    _steps.Initialize(StateTakeStartMoney);
    StatePlaceFirstVisitor.OnExitState.Add(this, &Tutor::CompleteTutor);
}

void Tutor::CompleteTutor() {
    StatePlaceFirstVisitor.OnExitState.RemoveAllOf(*this);
    Locator::IsTutorPassed().SetValue(true);
    OnComplete->Raise();
}

}  // namespace Gameplay
