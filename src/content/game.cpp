#include "content/game.h"

#include "content/figures/vehicles.h"
#include "content/levels/levels.h"
#include "content/locations/location_builder.h"
#include "content/scenes/game_scene.h"
#include "content/services/services.h"
#include "content/spots/pickups.h"
#include "economy/progression_data.h"
#include "engine/scene/scenes.h"
#include "locations/activities/room_activity_timer.h"

namespace Content {

void ValidateAssets() {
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
