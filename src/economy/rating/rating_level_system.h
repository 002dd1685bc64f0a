#pragma once

#include <optional>

#include "engine/core/event.h"
#include "foundation/data/id.h"
#include "foundation/singleton.h"

namespace Gameplay {

/// The attraction's horror rating: every purchase and every mishap earns a point, and enough points a level.
class RatingLevelSystem : public Singleton<RatingLevelSystem> {
public:
    Event<> OnHorrorPointsValueChangedEvent;
    Event<> OnLevelChangedEvent;
    /// For every gain that leaves the level complete; the next one starts when the level-up window closes.
    Event<> OnNewLevelEvent;
    /// The profile's present has been paid.
    Event<> OnGetRewardEvent;

    /// What level 1 asks and pays, and what each further level adds to that.
    int MaxHorrorPointsDefault = 10;
    int MaxHorrorRatio = 5;
    int MoneyRewardDefault = 50;
    int MoneyRewardRatio = 100;
    /// For a watched advertisement.
    int RewardMultiply = 2;
    /// Until it is bought, a gain that would complete the level is dropped.
    std::optional<BuyBlockerId> FirstLevelBlocker;

    /// Counts from 1.
    int CurrentHorrorLevel() const;
    int CurrentHorrorPoints() const;
    int MaxHorrorPoints() const { return MaxHorrorPointsDefault + MaxHorrorRatio * (CurrentHorrorLevel() - 1); }
    int CurrentReward() const { return MoneyRewardDefault + MoneyRewardRatio * (CurrentHorrorLevel() - 1); }
    /// The present for the current reviews.
    int PresentValue(int factor = 1) const;

    void AddHorrorPoints(int value = 1);
    /// Starts the next level.
    void ResetLevel();
    void GetLevelUpReward(int rewardValue);

private:
    void FirstFrame() override;

    void WatchMishaps();
    void OnMishapFinished();
};

}  // namespace Gameplay
