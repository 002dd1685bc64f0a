#pragma once

#include <vector>

#include "engine/canvas/sprite.h"
#include "foundation/data/id.h"
#include "foundation/data/improvements_def.h"

namespace Gameplay {

/// Something that can be bought.
struct BaseDef {
    /// Unique among its siblings; save keys are built from it.
    std::string ID;
    std::string Name;
    /// The funnel step that its purchase reports; 0 reports nothing.
    int AnalyticsStep = 0;
    std::string AnalyticsEvent;
    /// The camera shows its spot when that is unblocked.
    bool IsOpenForBuyShowCamera = false;
    /// The tutor arrow points at its spot while that is open.
    bool IsOpenForBuyShow = false;
    /// The camera shows its spot when that starts open.
    bool IsOpenForBuyShowCameraOnStart = false;
    int Price = 0;
    std::vector<BuyBlockerId> BuyBlockers;

    bool BuyOnStart() const { return Price <= 0; }
};

struct ExhibitDef : BaseDef {
    Sprite ExhibitIcon;
};

struct ActorDef : BaseDef {};

struct EmployeeDef : BaseDef {};

struct UpgradeRoomDef : BaseDef {
    int Value = 0;
};

struct ProgressBarSprites {
    Sprite Bg;
    Sprite Bar;
};

struct RoomDef : BaseDef {
    ProgressBarSprites ProgressBar;
    Sprite Icon;
    std::vector<ActorDef> ActorDefs;
    std::vector<UpgradeRoomDef> UpgradeRoomDefs;
    std::vector<ExhibitDef> ExhibitDefs;
    /// What the first, second, ... exhibit costs at the room's spot, whichever is chosen.
    std::vector<int> ExhibitsPrices{20, 50, 100};
    /// What an actor costs, and its two upgrades.
    std::vector<int> ActorPrices{20, 50, 100};

    const ExhibitDef* GetExhibitDef(std::string_view id) const;
    const ActorDef* GetActorDef(std::string_view id) const;
    const UpgradeRoomDef* GetUpgradeRoomDef(std::string_view id) const;
};

struct LocationDef : BaseDef {
    /// The passive income of the fully built location.
    int MaxIncome = 0;
    std::vector<RoomDef> RoomDefs;
    std::vector<EmployeeDef> EmployeeDefs;
    /// The names of registered templates.
    std::string Prefab;
    std::string StartMoneyPrefab;
    /// Shown as coming soon.
    bool Locked = false;
    bool IsSpawnStartMoney = false;
    int NumStartMoney = 0;

    const RoomDef* GetRoomDef(std::string_view id) const;
    const EmployeeDef* GetEmployeeDef(std::string_view id) const;
};

struct HeroDef {
    float BicycleSpeedModifierPercentByLevel = 0.25f;
    float GyroscooterSpeedModifier = 1.25f;
};

/// All the definitions. Nothing changes them during a run, so pointers into them hold. A lookup that finds nothing
/// gives none.
struct DefsFacade {
    /// Loads them on first use; throws `AssetError` when the asset is faulty.
    static const DefsFacade& I();
    static DefsFacade LoadDefs();

    Gameplay::HeroDef HeroDef;
    ImprovementsDef HeroImprovements;
    ImprovementsDef EmployeeImprovements;
    std::vector<LocationDef> LocationDefs;

    const LocationDef* GetLocationDef(std::string_view id) const;
    /// The first room of that id in any location.
    const RoomDef* GetRoomDef(std::string_view id) const;
    const BaseDef* Resolve(const Id& id) const;
};

}  // namespace Gameplay
