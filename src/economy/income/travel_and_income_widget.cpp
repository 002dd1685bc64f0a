/*
 * Shows one location's progress, income and countdown, and handles its buy, go and collect
 * buttons. Init binds the row to its location and has to run before the row is enabled, since
 * drawing the view reads that data. A button may look disabled and still take clicks, so each Try
 * method checks its own condition and plays a refusal if it fails. While the row is enabled, a
 * routine refreshes the collect button and the countdown once a second.
 */
#include "economy/income/travel_and_income_widget.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "engine/scene/scene_object.h"
#include "foundation/data/player_saves.h"
#include "foundation/vibration.h"
#include "locations/location_loader.h"

namespace Gameplay {
namespace {

DateTime Now() {
    return Device::Current().LocalNow();
}

}  // namespace

LocationProgress LocationProgress::Of(const LocationData& location) {
    LocationProgress progress;
    const auto count = [&progress](const BaseData& item) {
        if (item.BaseDef.BuyOnStart()) return;
        ++progress.Counted;
        if (item.IsBought.Value()) ++progress.Bought;
    };
    for (const RoomData& room : location.RoomDatas) {
        count(room);
        std::ranges::for_each(room.ExhibitDatas, count);
        std::ranges::for_each(room.ActorDatas, count);
    }
    return progress;
}

int LocationProgress::ShareOf(int whole) const {
    // Because this rounds up, 199 of 200 bought already gives (19900 + 199) / 200 = 100 percent.
    // Completeness is therefore read from IsComplete, which compares the counts.
    return Counted == 0 ? 0 : static_cast<int>((std::int64_t{whole} * Bought + Counted - 1) / Counted);
}

std::string TravelAndIncomeWidget::DateToString(TimeSpan span) {
    // TimeLeft falls below zero once the wait is over; the text then stays at "0h 0m 0s".
    span = std::max(span, TimeSpan());
    return fmt::format("{}h {}m {}s", span.Hours(), span.Minutes(), span.Seconds());
}

void TravelAndIncomeWidget::Init(const LocationDef& def) {
    _data = PlayerSaves::I().PlacementsData.GetLocationData(def.ID);
    // Can be made only now, because the key holds the location's id. LocationIncome builds its key
    // with the same prefix.
    _lastCollect.emplace(DateTime(), "passiveIncome:" + def.ID);
    StartWaitIfUnknown();
    CollectButton->OnClick.Add(this, &TravelAndIncomeWidget::TryCollect);
    GoButton->OnClick.Add(this, &TravelAndIncomeWidget::TryGo);
    BuyButton->OnClick.Add(this, &TravelAndIncomeWidget::TryBuy);
}

TimeSpan TravelAndIncomeWidget::TimeLeft() const {
    return _lastCollect->Value() + TimeSpan::FromMinutes(CollectDelayInMinutes) - Now();
}

void TravelAndIncomeWidget::UpdateView() {
    LocationProgressText->Text = fmt::format("{}–{}% COMPLETED", Def().Name, LocationProgressInPercent());
    CurrentIncomeText->Text = std::to_string(CurrentIncome());
    UpdateBuyButton();
    UpdateCollectButton();
    UpdateGoButton();
}

void TravelAndIncomeWidget::TryBuy() {
    MyVibration::Haptic(MyHapticTypes::LightImpact);
    if (!CanBuy()) return BuyButton->PlayRefusal();
    // Groups the payment, the flag and the amount taken, so that the store does not keep one
    // without the others.
    const KeyValueStore::Transaction purchase(Prefs());
    PlayerSaves::I().Money.Add(-Def().Price);
    _data->IsBought.SetValue(true);
    _data->MoneyTaken.SetValue(Def().Price);
    UpdateView();
}

void TravelAndIncomeWidget::TryGo() {
    MyVibration::Haptic(MyHapticTypes::LightImpact);
    if (IsHere()) return GoButton->PlayRefusal();
    LocationLoader::Load(Def().ID, /*isTpHeroToElevator=*/false, /*verification=*/true, /*awakeLoading=*/false);
}

void TravelAndIncomeWidget::TryCollect() {
    MyVibration::Haptic(MyHapticTypes::LightImpact);
    if (!TimeIsOver(TimeLeft())) return CollectButton->PlayRefusal();
    PlayerSaves::I().Money.Add(CurrentIncome());
    _lastCollect->SetValue(Now());
    UpdateView();
    CollectButton->PlayPulse();
}

void TravelAndIncomeWidget::Enabled() {
    // Drawn at once, because the routine waits a second before its first refresh.
    UpdateView();
    RestartRoutine(_refreshing, RefreshCountdown());
}

bool TravelAndIncomeWidget::CanBuy() const {
    const auto isBought = [](const Id& blocker) { return blocker.Data()->CountsAsBought(); };
    // Money equal to the price is enough, and an empty list of blockers passes.
    return !_data->CountsAsBought() && PlayerSaves::I().Money.Value() >= Def().Price &&
           std::ranges::all_of(Def().BuyBlockers, isBought);
}

bool TravelAndIncomeWidget::IsHere() const {
    return LocationLoader::CurrentLocation() == Def().ID;
}

// A collection that lies in the future means that the clock was set back; it must not cost more than one wait.
void TravelAndIncomeWidget::StartWaitIfUnknown() {
    // The default date stands for no stored collection; left as it is, it would make the wait look
    // long over.
    if (_lastCollect->Value() == DateTime() || _lastCollect->Value() > Now()) _lastCollect->SetValue(Now());
}

void TravelAndIncomeWidget::UpdateBuyButton() {
    BuyButton->Object().SetActive(!_data->CountsAsBought());
    BuyButton->SetLooksEnabled(CanBuy());
    BuyButtonText->Text = std::to_string(Def().Price);
}

void TravelAndIncomeWidget::UpdateCollectButton() {
    // Repeated on each refresh, so a clock that is set back while the row is shown is caught as
    // well.
    StartWaitIfUnknown();
    const bool isComplete = LocationProgress::Of(*_data).IsComplete();
    // A complete location whose income is zero shows a button that looks disabled, and no
    // countdown.
    const bool pays = isComplete && CurrentIncome() > 0;
    const TimeSpan left = TimeLeft();
    CollectButton->Object().SetActive(isComplete);
    CollectButton->SetLooksEnabled(pays && TimeIsOver(left));
    TimeLeftText->Object().SetActive(pays && !TimeIsOver(left));
    TimeLeftText->Text = DateToString(left);
}

void TravelAndIncomeWidget::UpdateGoButton() {
    GoButton->Object().SetActive(_data->CountsAsBought());
    // A locked location switches the button off, while the current one leaves it on so that TryGo
    // can play the refusal.
    GoButton->Interactable = !Def().Locked;
    GoButton->SetLooksEnabled(!Def().Locked && !IsHere());
    GoButtonText->Text = Def().Locked ? "SOON" : IsHere() ? "HERE" : "GO";
}

Routine TravelAndIncomeWidget::RefreshCountdown() {
    while (true) {
        co_await Seconds(1);
        UpdateCollectButton();
    }
}

}  // namespace Gameplay
