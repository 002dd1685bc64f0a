/*
 * Assembles the lasting objects of the game. GameScene only hands out a template; the work happens
 * when BuildGameScene runs on a scene. The order there follows the references: the cameras and the
 * locator need the hero, the heads-up display needs the UIManager, and progression and the level
 * loop need the display.
 */
#include "content/scenes/game_scene.h"

#include "content/devtools/dev_tools.h"
#include "content/figures/hero.h"
#include "content/hud/hud.h"
#include "content/hud/pointers.h"
#include "content/levels/levels.h"
#include "content/scenes/cameras.h"
#include "content/screens/progression_screens.h"
#include "content/services/services.h"
#include "content/view.h"
#include "creatures/hero/hero.h"
#include "foundation/data/definitions.h"
#include "foundation/locator.h"
#include "foundation/pool/pool.h"
#include "locations/location_loader.h"
#include "ui/pointers/tutor_arrow.h"

namespace Content {
namespace {

// Returns the UIManager still without its windows; AddProgression fills in several of them later.
UIManager& AddLocator(SceneObject& scene, Hero& hero) {
    SceneObject& object = scene.AddChild("Locator");
    auto& locator = object.Add<Locator>();
    locator.SceneHero = hero;
    locator.SceneTutorArrow = AddTutorArrow(hero.Object());
    locator.SceneIsReception = false;
    object.Add<PersistentPropertyManager>();
    return object.Add<UIManager>();
}

void BuildGameScene(SceneObject& scene) {
    scene.AddChild("Pool").Add<Pool>();
    AddServices(scene);
    Hero& hero = AddHero(scene);
    hero.Object().SetLocalRotation(TowardsCamera);
    AddCameras(scene, hero.Object());
    UIManager& registry = AddLocator(scene, hero);
    AddTargetArrows(scene);

    const Hud hud = AddHud(scene, registry);
    AddProgression(scene, hud, registry);
    AddLevelLoop(scene, hud.Canvas, hud.SettingsButton);
    AddDevTools(scene);

    // Last, because it builds the first location as soon as it is created.
    auto& loader = scene.AddChild("Location loader").Add<LocationLoader>();
    // Play starts at the first location in the definitions, so that list must not be empty. Both
    // fields are set right after creation, before the loader has had a frame.
    loader.StartLocation = DefsFacade::I().LocationDefs.front().ID;
    loader.SplashScreen = hud.Splash;
}

}  // namespace

Template GameScene() {
    return {"Game", BuildGameScene};
}

}  // namespace Content
