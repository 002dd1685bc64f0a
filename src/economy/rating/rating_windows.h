#pragma once

#include "ui/windows/base_window.h"

namespace Gameplay {

/// Celebrates a completed level. However it is closed, it pays.
class LevelRewardWindow : public BaseWindow {
public:
    Ref<Label> LevelNumber;
    Ref<Label> RewardNumber;
    /// Asks for the advertisement that multiplies the reward.
    Ref<MyButton> RewardButton;
    float OpenDelay = 1;
    float FirstLevelDelay = 4;

    /// Opens after a delay. Asking again before that, or while the window is open, changes nothing.
    void ShowRewardWindow();
    void Open() override;
    void Close() override { PayAndClose(1); }

private:
    void Created() override;

    void OnAdvertisementEnded(bool isWatched);
    void PayAndClose(int factor);

    RoutineHandle _delayedOpen;
};

/// Hands over the profile's present.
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
    void OnAdvertisementEnded(bool isWatched);
};

}  // namespace Gameplay
