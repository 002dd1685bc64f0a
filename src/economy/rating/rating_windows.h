#pragma once

#include "ui/windows/base_window.h"

namespace Gameplay {

class RatingLevelSystem;

/// Celebrates a completed level. However it is closed, it pays, and its closing starts the next level.
class LevelRewardWindow : public BaseWindow {
public:
    Ref<RatingLevelSystem> Ladder;
    Ref<Label> LevelNumber;
    Ref<Label> RewardNumber;
    Ref<MyButton> RewardButton;
    float OpenDelay = 1;
    float FirstLevelDelay = 4;

    /// Does nothing while the window is open or about to open: one level earns one window.
    void DelayOpen();
    void ShowRewardWindow() { DelayOpen(); }
    void Open() override;
    void Close() override { PayAndClose(1); }

private:
    void Created() override;
    void AdvertisementEnded(bool isEarned);
    void PayAndClose(int factor);

    RoutineHandle _delay;
};

/// Offers the present, plain or multiplied. Paying it is up to the listeners.
class RatingRewardWindow : public BaseWindow {
public:
    Event<> OnGetBaseLevelUpRewardEvent;
    Event<> OnGetMultiplyLevelUpRewardEvent;

    Ref<Label> RewardValueText;
    Ref<Label> RewardMultiplyText;
    Ref<MyButton> GetButton;
    Ref<MyButton> RewardButton;

    using BaseWindow::Open;
    void Open(int rewardValue, int rewardMultiply);

private:
    void Created() override;
    void TakePlain();
    void AdvertisementEnded(bool isEarned);
};

}  // namespace Gameplay
