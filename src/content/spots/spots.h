#pragma once

#include <string>

#include "content/palette.h"
#include "economy/improvements/improvements_place.h"
#include "economy/income/passive_income_place.h"
#include "economy/money_takers/money_taker_logic.h"
#include "economy/money_takers/upgrade_money_taker.h"
#include "economy/rewards/reward_props.h"

// The places on the floor that the hero steps on. Each is about 2.4 x 2, and `position` is its middle; the places
// that open a window have a prop next to them. `parent` must still be switched off.
namespace Content {

/// Labelled with the definition's name.
MoneyTakerLogic& AddPaySpot(SceneObject& parent, const Vec3& position, const Id& sold, Sprite icon);
/// `identifier` is the store key of the money paid in: unique, and never changed.
UpgradeMoneyTaker& AddUpgradeSpot(SceneObject& parent, const Vec3& position, std::string identifier, Sprite icon,
                                  std::string description);

ImprovementsPlace& AddImprovementsPlace(SceneObject& parent, const Vec3& position, ImprovementWindowType type,
                                        std::vector<BuyBlockerId> blockers);
/// Its signpost stands east of it for a `side` of 1, and west for -1.
PassiveIncomePlace& AddTravelSpot(SceneObject& parent, const Vec3& position, float side);

/// These belong below the object of the manager that offers them.
MoneyRewardProp& AddMoneyRewardSpot(SceneObject& manager, const Vec3& position);
BicycleRewardProp& AddBicycleRewardSpot(SceneObject& manager, const Vec3& position);
GyroscooterRewardProp& AddGyroscooterRewardSpot(SceneObject& manager, const Vec3& position);

}  // namespace Content
