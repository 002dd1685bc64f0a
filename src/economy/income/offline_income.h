#pragma once

#include <string>

#include "engine/device/date_time.h"
#include "ui/windows/base_window.h"

namespace Gameplay {

/// Offers the income, plain or multiplied. Closing it in any other way turns the offer down.
class OfflineIncomeWindow : public BaseWindow {
public:
    Event<> OnGetBaseIncomeEvent;
    Event<> OnGetMultiplyIncomeEvent;

    Ref<MyButton> GetBaseIncomeButton;
    Ref<MyButton> GetMultiplyIncomeButton;
    Ref<Label> IncomeText;
    Ref<Label> MultiplierText;

    using BaseWindow::Open;
    void Open(std::string placement);
    void SetIncomeValue(const std::string& text);
    void SetMultiplierValue(const std::string& text);

private:
    void Created() override;
    void TakePlain();
    void TakeMultiplied();

    std::string _placement;
};

/// Pays for the time that the game was closed: one offer at most for each start.
class OfflineIncome : public Component {
public:
    static constexpr const char* LastLoginTimeKey = "lastLoginTime";
    static constexpr const char* PlacementName = "offline_income";

    Ref<OfflineIncomeWindow> Window;
    /// Minutes. A shorter absence earns nothing, and a longer one no more.
    int MinTimeLastLogin = 5;
    int MaxTimeToReward = 60;
    /// Seconds that the coins fly before the money is added.
    float MoneyAddsDelay = 0.75f;
    /// Money for each bought room and minute.
    int BaseIncomeFactor = 2;
    int IncomeMultiplier = 2;

    int CalculateIncome(TimeSpan away) const;

private:
    void FirstFrame() override;

    void TryGetIncome();
    void InitIncome(TimeSpan away);
    void ShowOfflineIncomeWindow(bool canShow);
    void GetBaseIncome() { GetIncome(_incomeValue); }
    void GetMultiplyIncome() { GetIncome(_incomeValue * IncomeMultiplier); }
    void GetIncome(int value);
    Routine KeepLoginTime();

    int _incomeValue = 0;
};

}  // namespace Gameplay
