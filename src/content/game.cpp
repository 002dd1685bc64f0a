#include "content/game.h"

#include <set>

#include "content/figures/vehicles.h"
#include "content/levels/levels.h"
#include "content/locations/location_builder.h"
#include "content/scenes/game_scene.h"
#include "content/services/services.h"
#include "content/spots/pickups.h"
#include "economy/progression_data.h"
#include "engine/assets/json.h"
#include "engine/scene/scenes.h"
#include "foundation/data/definitions.h"
#include "locations/activities/room_activity_timer.h"

namespace Content {
namespace {

/// What the definitions cannot check alone, and would otherwise show only when the player gets there.
void ValidateLocationTemplates() {
    const std::vector<LocationDef>& defs = DefsFacade::I().LocationDefs;
    const std::vector<Json> entries = Json::Load("DefsFacade")["LocationDefs"].Items();
    if (defs.front().Locked) entries.front()["Locked"].Fail("must be false where the game starts");
    std::set<std::string> prefabs;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        const LocationDef& def = defs[i];
        if (def.Locked) continue;
        if (!prefabs.insert(def.Prefab).second) entries[i]["Prefab"].Fail("is that of another location");
        if (def.IsSpawnStartMoney && !Template::Find(def.StartMoneyPrefab))
            entries[i]["StartMoneyPrefab"].Fail("names no template");
    }
}

}  // namespace

void ValidateAssets() {
    RegisterPickups();
    ValidateLocationTemplates();
    RegisterLocations();
    ActivityTiming::I();
    ProgressionData::I();
    ValidateServiceAssets();
}

void StartGame() {
    RegisterPickups();
    BicycleTemplate();
    GyroscooterTemplate();
    RegisterLocations();
    const int boot = Scenes::Register(BootScene());
    Scenes::Register(GameScene());
    RegisterLevels();
    Scenes::Load(boot);
}

}  // namespace Content
