#include "content/hud/hud.h"

#include "content/hud/controls.h"
#include "content/hud/flying_pictures.h"
#include "content/hud/hud_layout.h"
#include "content/hud/pointers.h"
#include "content/hud/splash.h"
#include "content/kit/windows.h"
#include "content/screens/reward_screens.h"
#include "content/screens/shop_screens.h"
#include "economy/money/money_updater.h"

namespace Content {
namespace {

Label& AddMoneyCounter(SceneObject& canvas, SceneObject& overlay, UIManager& registry) {
    SceneObject& pill = AddImage(canvas, Sprites::Pill(), HudLayout::Money).Object();
    SceneObject& icon = AddImage(pill, "💵", {{12, 2}, {52, 52}, Anchors::Left}).Object();
    registry.MoneyParticleSpawner = AddMoneySpawner(overlay, icon);
    Label& amount = AddLabel(pill, "", 29, {{15, 0}, {88, 32}});
    pill.Add<MoneyUpdater>().Text = amount;
    return amount;
}

}  // namespace

Hud AddHud(SceneObject& scene, UIManager& registry) {
    AddSteering(AddScreenCanvas(scene, "Steering", SortOrders::Steering));
    SceneObject& canvas = AddScreenCanvas(scene, "Heads-up display", SortOrders::Hud);
    SceneObject& windows = AddScreenCanvas(scene, "Windows", SortOrders::Windows);
    SceneObject& overlay = AddScreenCanvas(scene, "Overlay", SortOrders::Overlay);

    Label& money = AddMoneyCounter(canvas, overlay, registry);
    MyButton& settings = AddSettings(canvas, overlay);
    registry.VehicleWindow = AddVehiclePanel(canvas);
    AddShopScreens(windows, registry);
    AddRewardScreens(canvas, windows, registry);
    AddTappingHand(overlay);
    AddDimmer(overlay);
    return {canvas, windows, settings, money, AddSplash(AddScreenCanvas(scene, "Splash", SortOrders::Splash))};
}

}  // namespace Content
