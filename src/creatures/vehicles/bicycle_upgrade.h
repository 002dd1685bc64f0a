#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Gameplay {

/// The bicycle's looks at one level.
class BikeModel : public Component {
public:
    std::vector<Ref<MeshRenderer>> BikeParts;

    void Enable() const { Show(true); }
    void Disable() const { Show(false); }

private:
    void Show(bool isShown) const;
};

/// The saved level of the bicycle, and the model and wagons that go with it.
class BicycleUpgrade : public Component {
public:
    static constexpr int TopLevel = 2;

    /// Within 0..`TopLevel`, whatever the save holds.
    static int BikeLevel();
    static bool FullyUpgraded() { return BikeLevel() == TopLevel; }
    /// For an upgrade that is earned while no bicycle is in the world.
    static void UpgradeSavedLevel();

    /// Also raised for the saved level when the component is created.
    Event<> OnUpgradeDone;

    /// One for each level.
    std::vector<Ref<BikeModel>> BikeModels;
    std::vector<Ref<MeshRenderer>> Wagons;

    void UpgradeBikeLevel();
    void FullUpgrade();

private:
    void Created() override { SetBikeLevel(); }
    void SetBikeLevel();
};

/// Reports each upgrade. Add it after the upgrade, or it also reports the level that every rental starts with.
class BicycleAnalyticsEvent : public Component {
public:
    Ref<Gameplay::BicycleUpgrade> BicycleUpgrade;

private:
    void Created() override;
};

}  // namespace Gameplay
