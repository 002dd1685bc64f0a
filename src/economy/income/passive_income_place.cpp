/*
 * Opens the travel window when the entrance trigger fires and closes it when the exit one does.
 * With ForTarget set, it also watches the purchase of SubId and adds this object as a target of
 * the tutor arrow.
 */
#include "economy/income/passive_income_place.h"

#include "economy/income/travel_and_income_window.h"
#include "foundation/data/placements_data.h"
#include "foundation/locator.h"
#include "ui/pointers/tutor_arrow.h"

namespace Gameplay {

void PassiveIncomePlace::Created() {
    Entrance->OnInteract.Add(this, [] { Locator::UIManager()->TravelAndIncomeWindow->Open(); });
    Exit->OnInteract.Add(this, [] { Locator::UIManager()->TravelAndIncomeWindow->Close(); });
    if (!ForTarget) return;
    _awaitedPurchase = SubId.Data()->IsBought.SubscribeAndInvoke(this, &PassiveIncomePlace::PointHereIfBought);
}

void PassiveIncomePlace::PointHereIfBought() {
    if (SubId.IsFlaggedBought()) Locator::TutorArrow()->AddTarget(Object());
}

}  // namespace Gameplay
