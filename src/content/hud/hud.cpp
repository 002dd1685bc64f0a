/*
 * Assembles the interface in layers, one screen canvas for each sort order, and enters the windows
 * into `registry` for the rest of the game. Steering lies at the bottom, so the other canvases
 * come before it for a touch. Within a canvas the order of the calls decides what covers what.
 */
#include "content/hud/hud.h"

#include "content/hud/controls.h"
#include "content/hud/flying_pictures.h"
#include "content/hud/hud_layout.h"
#include "content/hud/mishap_alerts.h"
#include "content/hud/pointers.h"
#include "content/hud/splash.h"
#include "content/kit/windows.h"
#include "content/screens/reward_screens.h"
#include "content/screens/shop_screens.h"
#include "economy/money/money_updater.h"
#include "locations/rooms/exhibits/exhibit_presentation.h"

namespace Content {
namespace {

void AddMoneyCounter(SceneObject& canvas, SceneObject& overlay, UIManager& registry) {
    SceneObject& pill = AddImage(canvas, Sprites::Pill(), HudLayout::Money).Object();
    SceneObject& icon = AddImage(pill, "💵", {{12, 2}, {52, 52}, Anchors::Left}).Object();
    // The spawner goes on the overlay although the counter is on the lower canvas, so the notes
    // fly over open windows too.
    registry.MoneyParticleSpawner = AddMoneySpawner(overlay, icon);
    pill.Add<MoneyUpdater>().Text = AddLabel(pill, "", 29, {{15, 0}, {88, 32}});
}

/// Takes no touches: it is gone again in a moment.
ExhibitBoughtWindow& AddExhibitNotice(SceneObject& canvas) {
    auto& window = AddWindow<ExhibitBoughtWindow>(canvas, "Exhibit bought");
    SceneObject& body = AddBareBody(window, {{}, {400, 92}, {0.5f, 0.27f}});
    AddImage(body, Sprite::Glow(), {{}, {560, 240}}, Palette::Gold.WithAlpha(0.55f));
    AddImage(body, Sprites::Panel(), Box::Fill());
    window.Text = AddLabel(body, "", 36, {{0, -5}, {340, 46}}, Palette::Lemon);
    // The banner's middle lies 4 units above the body's top edge, so 30 of its 52 units stand out
    // over the panel.
    const Box banner{{0, 4}, {220, 52}, Anchors::Top};
    AddCaption(AddImage(body, Sprites::Key(Palette::Orange), banner).Object(), "NEW EXHIBIT!");
    for (const Vec2& side : {Anchors::TopLeft, Anchors::BottomRight}) AddImage(body, "✨", {{}, {52, 52}, side});
    return window;
}

}  // namespace

Hud AddHud(SceneObject& scene, UIManager& registry) {
    AddSteering(AddScreenCanvas(scene, "Steering", SortOrders::Steering));
    SceneObject& canvas = AddScreenCanvas(scene, "Heads-up display", SortOrders::Hud);
    SceneObject& windows = AddScreenCanvas(scene, "Windows", SortOrders::Windows);
    SceneObject& overlay = AddScreenCanvas(scene, "Overlay", SortOrders::Overlay);

    // This is the first call to put something on the overlay, so the flying notes pass beneath the
    // settings panel, the hand and the dimmer that follow.
    AddMoneyCounter(canvas, overlay, registry);
    MyButton& settings = AddSettings(canvas, overlay);
    registry.VehicleWindow = AddVehiclePanel(canvas);
    AddShopScreens(windows, registry);
    AddRewardScreens(canvas, windows, registry);
    registry.ExhibitBoughtWindow = AddExhibitNotice(windows);
    AddMishapAlerts(canvas);
    AddTappingHand(overlay);
    // The dimmer must come last on the overlay to cover everything else there.
    AddDimmer(overlay);
    return {canvas, windows, settings, AddSplash(AddScreenCanvas(scene, "Splash", SortOrders::Splash))};
}

}  // namespace Content
