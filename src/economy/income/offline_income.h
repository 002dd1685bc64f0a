#pragma once

#include "engine/device/date_time.h"
#include "ui/windows/base_window.h"

namespace Gameplay {

/// Closing it in any way but by its two buttons pays nothing.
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
    void SetIncomeValue(const std::string& text) { IncomeText->Text = "+" + text; }
    void SetMultiplierValue(const std::string& text) { MultiplierText->Text = "X" + text; }

private:
    void Created() override;

    void TakePlain();
    void TakeMultiplied();

    std::string _placement;
};

/// Offers, once for each start, what the rooms earned while the game was closed.
class OfflineIncome : public Component {
public:
    Ref<OfflineIncomeWindow> Window;
    /// Minutes away: what an offer needs, and the most that are paid.
    int MinTimeLastLogin = 5;
    int MaxTimeToReward = 60;
    /// For each bought room and minute.
    int BaseIncomeFactor = 2;
    int IncomeMultiplier = 2;
    /// The money arrives with its particles.
    float MoneyAddsDelay = 0.75f;

    int CalculateIncome(TimeSpan away) const;

private:
    void FirstFrame() override;

    void InitIncome(int income);
    void ShowOfflineIncomeWindow(bool canShow);
    void GetIncome(int value);
    Routine SaveTimeEveryMinute();
};

}  // namespace Gameplay
