/*
 * Turns the hero's steps on and off an offer spot into opening and closing its window. Entering
 * starts a delay that ends in OpenWindow, leaving cancels it and closes the window, and the
 * subclasses say which window that is.
 */
#include "economy/rewards/reward_props.h"

#include "economy/rewards/offer_windows.h"
#include "foundation/colliders/physics_relays.h"
#include "foundation/data/player_saves.h"
#include "foundation/locator.h"

namespace Gameplay {

void BaseRewardProp::Created() {
    Entrance->OnInteract.Add(this, &BaseRewardProp::OnHeroEnter);
    Exit->OnInteract.Add(this, &BaseRewardProp::OnHeroExit);
}

void BaseRewardProp::OpenWindow() {
    Window().Open();
}

void BaseRewardProp::OnHeroEnter() {
    _pendingOpen.Stop();
    _pendingOpen = After(Seconds(OpenWindowDelay), {this, &BaseRewardProp::OpenWindow});
}

void BaseRewardProp::OnHeroExit() {
    _pendingOpen.Stop();
    Window().Close();
}

BaseWindow& BicycleRewardProp::Window() const {
    return *Locator::UIManager()->BicycleRewardWindow;
}

BaseWindow& GyroscooterRewardProp::Window() const {
    return *Locator::UIManager()->GyroscooterRewardWindow;
}

int MoneyRewardProp::Amount() const {
    // The integer division counts full pairs of rooms: with the default amounts, 5 rooms make 2
    // pairs, and 500 + 250 * 2 gives 1000.
    return BaseMoneyReward + StepMoneyReward * (PlayerSaves::I().PlacementsData.CountBoughtRooms() / 2);
}

BaseWindow& MoneyRewardProp::Window() const {
    return *Locator::UIManager()->MoneyRewardWindow;
}

void MoneyRewardProp::OpenWindow() {
    Locator::UIManager()->MoneyRewardWindow->Open(Amount(), Placement);
}

}  // namespace Gameplay
