/*
 * Sells one definition: it adds the bought flag, the blockers and the camera visits to the paying
 * done by PaySpot. On creation it settles whether it is bought or blocked, and only then shows or
 * hides itself. A blocked spot waits for its last blocker, then makes its entrance through a
 * routine that ends in Unblock.
 */
#include "economy/money_takers/money_taker_logic.h"

#include "engine/canvas/graphics.h"
#include "engine/core/time.h"
#include "foundation/locator.h"
#include "locations/camera/camera_show_target.h"
#include "services/ads/my_ads_manager.h"
#include "services/analytics/my_analytics_manager.h"

namespace Gameplay {
namespace {

constexpr double YouthSeconds = 5;

}  // namespace

int MoneyTakerLogic::Price() const {
    const BaseDef* def = Sold.Def();
    return def ? def->Price : 0;
}

void MoneyTakerLogic::Created() {
    PaySpot::Created();
    _instantiateTime = Time::Now();
    if (Description) Description->Text = Sold.Def()->Name;

    // Covers a price of 0, which no instalment would ever complete, as well as a saved payment
    // that already meets the price.
    if (RemainingPrice() == 0) Sold.IsBought().SetValue(true);
    // Must be settled before Refresh, which reads it through IsForSale.
    _isBlocked = !IsBuyed() && Sold.IsBuyingBlocked();
    // A blocked spot is switched off and cannot run a routine, so the locator hosts its entrance.
    if (_isBlocked)
        Sold.SubscribeOnUnblockBuying({this, [this] { Locator::Instance()->StartRoutine(EntranceRoutine()); }});
    Refresh(true);

    if (IsShown() && Sold.Def()->IsOpenForBuyShowCameraOnStart) {
        CameraShowTarget::Instance()->AddTargetForShowDelayed(Object(), ShowTime, DelayBeforeShowingOnStart);
    }
}

void MoneyTakerLogic::PriceReached() {
    // The flag comes first: from here on IsForSale is false, so no later refresh can show the spot
    // again.
    Sold.IsBought().SetValue(true);
    const BaseDef& def = *Sold.Def();
    if (def.AnalyticsStep != 0) MyAnalyticsManager::FunnelEvent(std::to_string(def.AnalyticsStep) + def.AnalyticsEvent);
    MyAdsManager::InterstitialShow({}, "buy_some_place", false);
    SetActive(false, IsYoung());
}

bool MoneyTakerLogic::IsYoung() const {
    return Time::Now() - _instantiateTime < YouthSeconds;
}

Routine MoneyTakerLogic::EntranceRoutine() {
    co_await RealSeconds(DelayEnabling);
    if (Sold.Def()->IsOpenForBuyShowCamera && !IsHeldBack()) {
        co_await Seconds(DelayBeforeCameraSwitch + DelayBeforeShowing);
        // With the defaults the camera is given 0.5 + 0.3 = 0.8 seconds before the spot appears,
        // and stays for 0.8 + 0.25 + 0.3 = 1.35 in all, which leaves time for the fade.
        const float arrival = TimeFlyCamera + DelayBeforeShowPlace;
        CameraShowTarget::Instance()->AddTargetForShow(Object(), arrival + TimeFade + DelayAfterShowPlace);
        co_await Seconds(arrival);
    }
    Unblock();
}

void MoneyTakerLogic::Unblock() {
    _isBlocked = false;
    SetActive(true, IsYoung());
}

}  // namespace Gameplay
