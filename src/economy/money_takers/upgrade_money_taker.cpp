/*
 * Collects money for an owner that does the buying, and reports through events when the price is
 * met and when the hero leaves. The owner answers a purchase with UsePayment and a new SetPrice,
 * or with SellOut.
 */
#include "economy/money_takers/upgrade_money_taker.h"

#include "engine/canvas/graphics.h"
#include "engine/scene/scene_object.h"
#include "foundation/colliders/counter_time_stay_in_collider.h"
#include "foundation/guid.h"
#include "services/ads/my_ads_manager.h"

namespace Gameplay {

void UpgradeMoneyTaker::SetPrice(int price) {
    _price = price;
    _isReset = true;
    RefreshBubble();
}

void UpgradeMoneyTaker::SellOut() {
    _isSoldOut = true;
    Refresh(true);
}

void UpgradeMoneyTaker::SetDescription(std::string text) {
    Description->Text = std::move(text);
}

void UpgradeMoneyTaker::Hide() {
    _isHidden = true;
    FadeCanvas(false);
}

void UpgradeMoneyTaker::Show() {
    // Only a picture that Hide has faded out is brought back; fading in one already visible would
    // make it blink.
    if (!IsShown() || !_isHidden) return;
    _isHidden = false;
    FadeCanvas(true);
}

void UpgradeMoneyTaker::Created() {
    PaySpot::Created();
    CounterStaying->OnEnterEvent.Add(this, &UpgradeMoneyTaker::OnHeroEnter);
    CounterStaying->OnExitEvent.Add(this, &UpgradeMoneyTaker::OnHeroExit);
    Refresh(true);
}

void UpgradeMoneyTaker::PriceReached() {
    MyAdsManager::InterstitialShow({}, "room_upgrade", false);
    OnPlaceTaken();
}

std::string UpgradeMoneyTaker::BubbleText() const {
    return RemainingPrice() > 0 ? std::to_string(RemainingPrice()) : "GET";
}

IntPersistentProperty& UpgradeMoneyTaker::Payment() const {
    // Built on first use, because SetPrice may ask for the payment before Created has run. The
    // object needs a GUID by then.
    if (!_payment) _payment.emplace(0, Object().Get<GUID>()->Guid);
    return *_payment;
}

void UpgradeMoneyTaker::OnHeroEnter() {
    _isReset = false;
    // A spot with nothing left to pay takes no instalment, so Pay would never report it.
    if (RemainingPrice() == 0) OnPlaceTaken();
}

void UpgradeMoneyTaker::OnHeroExit() {
    Show();
    OnPlaceLefted();
}

}  // namespace Gameplay
