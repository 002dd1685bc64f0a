/*
 * Holds references to the game's windows, so that code can reach them without searching the scene.
 * The window types are only declared here, which keeps their headers out of every file that
 * includes this one; code that calls into a window must include that window's header itself.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace UI {

class MoneyParticleSpawner;

}  // namespace UI

namespace Gameplay {

// These declarations must stay in the namespace of the definitions, because the same name declared
// in another namespace would be a separate, incomplete type.
class BicycleRewardWindow;
class BicycleUpgradeWindow;
class ExhibitBoughtWindow;
class GyroscooterFreeWindow;
class GyroscooterRewardWindow;
class ImprovementsWindow;
class LevelRewardWindow;
class MoneyRewardWindow;
class ProfileTab;
class ProfileWindow;
class RoomUpgradePropsWindow;
class TravelAndIncomeWindow;
class VehicleTimerWindow;
class VehicleWindow;

enum class ImprovementWindowType { Hero, Employee };

}  // namespace Gameplay

namespace Utils {

/// The registry of windows, below the locator.
class UIManager : public Component {
public:
    // Nothing in this class fills or checks these references, so test one before following it.
    Ref<Gameplay::VehicleWindow> VehicleWindow;
    Ref<Gameplay::RoomUpgradePropsWindow> RoomUpgradePropsWindow;
    Ref<Gameplay::BicycleRewardWindow> BicycleRewardWindow;
    Ref<Gameplay::BicycleUpgradeWindow> BicycleUpgradeWindow;
    Ref<Gameplay::LevelRewardWindow> LevelRewardWindow;
    Ref<Gameplay::VehicleTimerWindow> VehicleTimerWindow;
    Ref<UI::MoneyParticleSpawner> MoneyParticleSpawner;
    Ref<Gameplay::TravelAndIncomeWindow> TravelAndIncomeWindow;
    Ref<Gameplay::MoneyRewardWindow> MoneyRewardWindow;
    Ref<Gameplay::GyroscooterRewardWindow> GyroscooterRewardWindow;
    Ref<Gameplay::GyroscooterFreeWindow> GyroscooterFreeWindow;
    Ref<Gameplay::ExhibitBoughtWindow> ExhibitBoughtWindow;
    Ref<Gameplay::ProfileWindow> ProfileWindow;
    Ref<Gameplay::ProfileTab> ProfileTab;
    // A list, as several windows share this class and are told apart by ImprovementWindowType.
    // Order matters if two have the same type.
    std::vector<Ref<ImprovementsWindow>> ImprovementsWindows;

    /// Opens or closes the first window of that type. Defined beside `ImprovementsWindow`.
    void SetImprovementWindowActive(bool isActive, ImprovementWindowType type);
};

}  // namespace Utils
