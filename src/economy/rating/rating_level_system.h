#pragma once

#include <optional>

#include "engine/core/event.h"
#include "foundation/data/id.h"
#include "foundation/singleton.h"

namespace Gameplay {

/// The horror rating: purchases and mended mishaps earn points, and enough points complete a level. It also pays the
/// present that a full set of reviews earns.
class RatingLevelSystem : public Singleton<RatingLevelSystem> {
public:
    Event<> OnHorrorPointsValueChangedEvent;
    Event<> OnLevelChangedEvent;
    /// On every gain that leaves the points at or above the maximum.
    Event<> OnNewLevelEvent;
    /// The present has been paid.
    Event<> OnGetRewardEvent;

    int MaxHorrorPointsDefault = 10;
    int MaxHorrorRatio = 5;
    int MoneyRewardDefault = 50;
    int MoneyRewardRatio = 100;
    /// The factor that a watched advertisement earns.
    int RewardMultiply = 2;
    /// Until this is bought, a gain that would complete the level is dropped.
    std::optional<BuyBlockerId> FirstLevelBlocker;

    /// Counts from 1.
    int CurrentHorrorLevel() const;
    void SetCurrentHorrorLevel(int level);
    int CurrentHorrorPoints() const;
    void SetCurrentHorrorPoints(int points);
    int MaxHorrorPoints() const { return MaxHorrorPointsDefault + MaxHorrorRatio * (CurrentHorrorLevel() - 1); }
    int CurrentReward() const { return MoneyRewardDefault + MoneyRewardRatio * (CurrentHorrorLevel() - 1); }
    /// The level's reward, scaled by the average review.
    int PresentValue(int factor = 1) const;

    void AddHorrorPoints(int value = 1);
    /// Starts the next level with no points.
    void ResetLevel();

    void GetBaseLevelUpReward() { GetLevelUpReward(PresentValue()); }
    void GetMultiplyLevelUpReward() { GetLevelUpReward(PresentValue(RewardMultiply)); }
    void GetLevelUpReward(int rewardValue);

private:
    void FirstFrame() override;
    void Disabled() override { _listening.Renew(); }

    bool IsHeldBack() const;
    void FollowMishaps();
    void OnMishapFinished();

    Scope _listening;
    Subscription _mishaps;
};

}  // namespace Gameplay
