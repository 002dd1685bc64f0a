/*
 * Keeps the bicycle's level as one saved number and rebuilds the looks from it. An upgrade saves
 * the next level first and then applies it, so models and wagons follow the save. Listeners are
 * told last, when the new look is in place.
 */
#include "creatures/vehicles/bicycle_upgrade.h"

#include <algorithm>

#include "engine/device/key_value_store.h"
#include "engine/rendering/mesh_renderer.h"
#include "services/analytics/my_analytics_manager.h"

namespace Gameplay {
namespace {

constexpr std::string_view BikeLevelKey = "BikeLevel";

}  // namespace

void BikeModel::Show(bool isShown) const {
    for (const auto& part : BikeParts) part->SetEnabled(isShown);
}

int BicycleUpgrade::BikeLevel() {
    return std::clamp(Prefs().GetInt(BikeLevelKey), 0, TopLevel);
}

void BicycleUpgrade::UpgradeSavedLevel() {
    if (!FullyUpgraded()) Prefs().SetInt(BikeLevelKey, BikeLevel() + 1);
}

void BicycleUpgrade::UpgradeBikeLevel() {
    if (FullyUpgraded()) return;
    UpgradeSavedLevel();
    SetBikeLevel();
}

void BicycleUpgrade::FullUpgrade() {
    while (!FullyUpgraded()) UpgradeBikeLevel();
}

void BicycleUpgrade::SetBikeLevel() {
    const std::size_t level = BikeLevel();
    for (const auto& model : BikeModels) model->Disable();
    if (level >= BikeModels.size()) return;  // shows no model, and announces no upgrade
    BikeModels.at(level)->Enable();
    // The level is also the number of wagons shown: none at level 0, wagon 0 at level 1, wagons 0
    // and 1 at level 2.
    for (std::size_t wagon = 0; wagon < Wagons.size(); ++wagon) Wagons[wagon]->SetEnabled(wagon < level);
    OnUpgradeDone();
}

void BicycleAnalyticsEvent::Created() {
    BicycleUpgrade->OnUpgradeDone.Add(
        this, [] { MyAnalyticsManager::SendBikeUpgradeEvent(Gameplay::BicycleUpgrade::BikeLevel()); });
}

}  // namespace Gameplay
