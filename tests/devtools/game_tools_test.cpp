/*
 * Runs the debug helpers inside the game: the location loader, the list of funnel names and the
 * trigger zone that turns the camera.
 */
#include "devtools/debug_components.h"
#include "devtools/editor/analytics_events_loader.h"
#include "engine/rendering/camera.h"
#include "foundation/game_layers.h"
#include "support/game_test.h"

namespace Gameplay {
namespace {

using GameToolsTest = Testing::GameTest;

TEST_F(GameToolsTest, TheDebugLoaderGoesToALocationThatIsNotBought) {
    StartGame();
    auto& loader = SceneObject::Create("Loader").Add<DebugLocationLoader>();
    loader.LocationId = "Location2";
    loader.UploadTheSelectedLocation();
    Play(3);
    EXPECT_EQ(LocationLoader::CurrentLocation(), "Location2");
}

TEST_F(GameToolsTest, TheShippedFunnelNamesCanBeListed) {
    auto& loader = SceneObject::Create("Loader").Add<AnalyticsEventsLoader>();
    loader.UpdateEvents();
    EXPECT_NE(loader.Events().find("Nursery"), std::string::npos) << loader.Events();
}

TEST_F(GameToolsTest, ACameraZoneSwingsTheViewWhileTheHeroIsInIt) {
    StartGame();
    // The hero chooses the side itself in every frame.
    TheHero().SetEnabled(false);
    const auto sideways = [] { return std::abs(Camera::Main()->Object().Forward().x); };
    // The zone is built inactive so that its layer, mask and side are set before it can meet the
    // hero, on whose position it lies.
    SceneObject& zone = Inactive().SetPosition(TheHero().Object().Position());
    zone.Layer = GameLayers::Zone;
    zone.Add<Collider>().IsTrigger = true;
    auto& script = zone.Add<CameraTestScript>();
    script.CameraLocation = CameraLocation::Left;
    script.HeroMask = LayerMask::Of({GameLayers::Hero});
    zone.SetActive(true);
    EXPECT_TRUE(PlayUntil([&] { return sideways() > 0.05f; }, 5));
    // Moving the zone away ends the overlap. The view has to fall below 0.01, well under the 0.05
    // that counted as turned, so a slight drift back is not enough.
    zone.SetPosition({100, 0, 100});
    EXPECT_TRUE(PlayUntil([&] { return sideways() < 0.01f; }, 5));
}

}  // namespace
}  // namespace Gameplay
