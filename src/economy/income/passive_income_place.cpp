#include "economy/income/passive_income_place.h"

#include "economy/income/travel_and_income_window.h"
#include "foundation/colliders/physics_relays.h"
#include "foundation/locator.h"
#include "ui/pointers/tutor_arrow.h"

namespace Gameplay {

void PassiveIncomePlace::Created() {
    Entrance->OnInteract.Add(Locator::UIManager()->TravelAndIncomeWindow, &BaseWindow::Open);
    Exit->OnInteract.Add(Locator::UIManager()->TravelAndIncomeWindow, &BaseWindow::Close);
    if (!TargetAfter) return;
    TargetAfter->Data()->IsBought.SubscribeAndInvoke(this, &PassiveIncomePlace::BecomeTargetIfDue);
}

void PassiveIncomePlace::BecomeTargetIfDue() {
    if (TargetAfter->IsFlaggedBought()) Locator::TutorArrow()->AddTarget(Object());
}

}  // namespace Gameplay
