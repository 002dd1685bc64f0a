/*
 * Holds the two entry points of the content: one checks the assets, and the other registers
 * templates, scenes and levels and then loads the boot scene. Both register the pickups before the
 * locations.
 */
#include "content/game.h"

#include <set>

#include "content/figures/vehicles.h"
#include "content/levels/levels.h"
#include "content/locations/location_builder.h"
#include "content/scenes/game_scene.h"
#include "content/services/services.h"
#include "content/spots/pickups.h"
#include "economy/money/money_props.h"
#include "economy/progression_data.h"
#include "engine/assets/json.h"
#include "engine/scene/scenes.h"
#include "foundation/data/definitions.h"
#include "foundation/pool/pool.h"
#include "locations/activities/room_activity_timer.h"

namespace Content {
namespace {

/// The start money is taken from the pool and handed its value, so its template needs both.
bool IsMoneyPickup(const Template& source) {
    if (!source) return false;
    // A template does not show its components, so a throwaway copy is built inactive, inspected
    // and destroyed at once.
    SceneObject& probe = source.BuildInactive();
    const bool isPickup = probe.Get<PoolItem>() && probe.Get<MoneyProps>();
    probe.DestroyImmediate();
    return isPickup;
}

/// What the definitions cannot check alone, and would otherwise show only when the player gets there.
void ValidateLocationTemplates() {
    const std::vector<LocationDef>& defs = DefsFacade::I().LocationDefs;
    // The raw entries are read beside the parsed definitions so that an error can point at the
    // exact field. Both lists are used with the same index, so their order must agree.
    const std::vector<Json> entries = Json::Load("DefsFacade")["LocationDefs"].Items();
    if (defs.front().Locked) entries.front()["Locked"].Fail("must be false where the game starts");
    std::set<std::string> prefabs;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        const LocationDef& def = defs[i];
        // Locked locations are exempt: they may repeat a prefab or name unfinished start money.
        if (def.Locked) continue;
        if (!prefabs.insert(def.Prefab).second) entries[i]["Prefab"].Fail("is that of another location");
        if (def.IsSpawnStartMoney && !IsMoneyPickup(Template::Find(def.StartMoneyPrefab)))
            entries[i]["StartMoneyPrefab"].Fail("must name a money pickup that can be pooled, such as MoneyCase");
    }
}

}  // namespace

void ValidateAssets() {
    // Comes first because the check of the start money finds its template by name.
    RegisterPickups();
    ValidateLocationTemplates();
    RegisterLocations();
    ActivityTiming::I();
    ProgressionData::I();
    ValidateServiceAssets();
}

void StartGame() {
    RegisterPickups();
    // Called for its side effect: the first use registers the template under its name.
    BicycleTemplate();
    GyroscooterTemplate();
    RegisterLocations();
    const int boot = Scenes::Register(BootScene());
    Scenes::Register(GameScene());
    RegisterLevels();
    Scenes::Load(boot);
}

}  // namespace Content
