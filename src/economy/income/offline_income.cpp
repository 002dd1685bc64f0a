/*
 * Measures how long the player was away and offers income for it in a window. A routine keeps
 * storing the current time, and the next start compares its own time with the last one stored. The
 * offer waits until a rewarded ad is loaded; then the window opens, and its two events lead to
 * GetIncome with the plain or the multiplied value.
 */
#include "economy/income/offline_income.h"

#include <algorithm>

#include "economy/money/hero_coins.h"
#include "engine/canvas/graphics.h"
#include "engine/device/device.h"
#include "foundation/data/player_saves.h"
#include "foundation/data/statistics.h"
#include "services/ads/my_ads_manager.h"
#include "ui/buttons/my_button.h"

namespace Gameplay {
namespace {

constexpr int MostCoins = 10;
constexpr double SaveIntervalSeconds = 60;

}  // namespace

void OfflineIncomeWindow::Open(std::string placement) {
    _placement = std::move(placement);
    Open();
}

void OfflineIncomeWindow::SetIncomeValue(const std::string& text) {
    IncomeText->Text = "+" + text;
}

void OfflineIncomeWindow::SetMultiplierValue(const std::string& text) {
    MultiplierText->Text = "X" + text;
}

void OfflineIncomeWindow::Created() {
    BaseWindow::Created();
    GetBaseIncomeButton->OnClick.Add(this, &OfflineIncomeWindow::TakePlain);
    GetMultiplyIncomeButton->OnClick.Add(this, &OfflineIncomeWindow::TakeMultiplied);
}

void OfflineIncomeWindow::TakePlain() {
    Close();
    OnGetBaseIncomeEvent();
}

void OfflineIncomeWindow::TakeMultiplied() {
    const auto ended = [this](bool isEarned) {
        if (isEarned) OnGetMultiplyIncomeEvent();
    };
    Close();
    MyAdsManager::RewardedShow({this, ended}, _placement);
}

int OfflineIncome::CalculateIncome(TimeSpan away) const {
    // The clamp comes before the cast, so a very long absence cannot overflow the int. By default
    // 90 minutes count as 60, and 3 bought rooms then earn 3 * 2 * 60 = 360.
    const int minutes = static_cast<int>(std::clamp<double>(away.TotalMinutes(), MinTimeLastLogin, MaxTimeToReward));
    return PlayerSaves::I().PlacementsData.CountBoughtRooms() * BaseIncomeFactor * minutes;
}

void OfflineIncome::FirstFrame() {
    TryGetIncome();
    // Has to start after TryGetIncome: its first step overwrites the stored time from which the
    // absence is measured.
    StartRoutine(KeepLoginTime());
}

void OfflineIncome::TryGetIncome() {
    const DateTime now = Device::Current().UtcNow();
    // Without a stored time the fallback is now, so a first start has an absence of zero and gets
    // no offer.
    const TimeSpan away = now - GameUtils::GetDateTime(LastLoginTimeKey, now);
    if (away > TimeSpan::FromMinutes(MinTimeLastLogin)) InitIncome(away);
}

void OfflineIncome::InitIncome(TimeSpan away) {
    _incomeValue = CalculateIncome(away);
    Window->SetIncomeValue(std::to_string(_incomeValue));
    Window->SetMultiplierValue(std::to_string(IncomeMultiplier));
    MyAdsManager::OnRewardedLoaded->Add(this, &OfflineIncome::ShowOfflineIncomeWindow);
    // Covers an ad that was loaded before the listener was added.
    ShowOfflineIncomeWindow(MyAdsManager::IsRewardedLoaded());
}

void OfflineIncome::ShowOfflineIncomeWindow(bool canShow) {
    if (!canShow) return;
    // Later loads must not open the window or add the handlers a second time.
    MyAdsManager::OnRewardedLoaded->Remove(this, &OfflineIncome::ShowOfflineIncomeWindow);
    Window->Open(PlacementName);
    Window->OnGetBaseIncomeEvent.Add(this, &OfflineIncome::GetBaseIncome);
    Window->OnGetMultiplyIncomeEvent.Add(this, &OfflineIncome::GetMultiplyIncome);
}

void OfflineIncome::GetIncome(int value) {
    // The number of coins is capped for show; the full value is added after the delay.
    FlyCoinsFromHero(std::min(value, MostCoins));
    After(Seconds(MoneyAddsDelay), {this, [value] { PlayerSaves::I().Money.Add(value); }});
}

Routine OfflineIncome::KeepLoginTime() {
    while (true) {
        GameUtils::SetDateTime(LastLoginTimeKey, Device::Current().UtcNow());
        co_await Seconds(SaveIntervalSeconds);
    }
}

}  // namespace Gameplay
