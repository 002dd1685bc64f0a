/*
 * Builds the windows that offer, grant and time rewards. A builder makes the window component,
 * frames it, dresses the body with prize, note and amount, and hands labels and buttons to the
 * window's fields so that the window can reach them. AddRewardScreens runs the builders and enters
 * their windows into the registry; the two windows that confirm a granted reward are built too,
 * but not entered.
 */
#include "content/screens/reward_screens.h"

#include <fmt/core.h>

#include "content/figures/vehicles.h"
#include "content/hud/hud_layout.h"
#include "content/kit/windows.h"
#include "economy/rewards/free_gyroscooter.h"
#include "economy/rewards/offer_windows.h"
#include "economy/rewards/vehicle_timer_window.h"

namespace Content {
namespace {

using namespace Palette;

// The field is filled first, because the caption is hung on the object of that same button.
void AddWatchButton(OfferWindow& window, SceneObject& body) {
    window.RewardButton = AddPlainButton(body, "Watch", Sprites::Advertised, PrizeLayout::Button);
    AddCaption(window.RewardButton->Object(), "🎬 WATCH & GET");
}

// Appends to the window's close buttons, so those already in the list keep their place.
void AddOkButton(BaseWindow& window, SceneObject& body) {
    window.CloseButtons.emplace_back(AddTextButton(body, "OK", "GREAT!", Sprites::Confirm, PrizeLayout::Button));
}

/// Returns the number's label.
Label& AddMinutes(SceneObject& body, int minutes) {
    SceneObject& row = AddRect(body, "Minutes", PrizeLayout::Amount);
    AddLeftLabel(row, "MINUTES", 34, {{44, -3}, {170, 40}}, Gold);
    // Aligned right in a box that spans -132 to -52, with the word starting at -41, so the gap
    // stays 11 however many digits there are.
    Label& number = AddLabel(row, std::to_string(minutes), 50, {{-92, 0}, {80, 54}}, Gold);
    number.Alignment = Label::Align::Right;
    return number;
}

/// Returns the label of the minutes.
Label& DressGyroscooterWindow(SceneObject& body, std::string note) {
    AddPrize(body, Sprites::Gyroscooter(), Sky);
    AddLabel(body, std::move(note), 22, PrizeLayout::Note);
    return AddMinutes(body, Vehicles::GyroscooterMinutes);
}

/// Returns the label of the amount.
Label& DressMoneyWindow(SceneObject& body, std::string note) {
    AddPrize(body, "💰");
    AddLabel(body, std::move(note), 22, PrizeLayout::Note);
    // Starts empty, so the caller has to hand the returned label to its window for the amount to
    // be filled in.
    return AddLabel(body, "", 52, PrizeLayout::Amount, Slime);
}

MoneyRewardWindow& AddMoneyOffer(SceneObject& canvas) {
    auto& window = AddWindow<MoneyRewardWindow>(canvas, "Money offer");
    SceneObject& body = AddFrame(window, {"FREE MONEY", PrizeLayout::Size, Green});
    window.RewardValue = DressMoneyWindow(body, "A little gift from a friendly ghost");
    AddWatchButton(window, body);
    return window;
}

BicycleRewardWindow& AddBicycleOffer(SceneObject& canvas) {
    auto& window = AddWindow<BicycleRewardWindow>(canvas, "Bicycle offer");
    SceneObject& body = AddFrame(window, {"BICYCLE", PrizeLayout::Size, Magenta});
    AddPrize(body, Sprites::Bicycle());
    // The returned label is dropped, so the number stays as written here.
    AddMinutes(body, Vehicles::BicycleMinutes);
    AddLabel(body, "Get about faster on two wheels", 22, PrizeLayout::Note);
    AddWatchButton(window, body);
    return window;
}

GyroscooterRewardWindow& AddGyroscooterOffer(SceneObject& canvas) {
    auto& window = AddWindow<GyroscooterRewardWindow>(canvas, "Gyroscooter offer");
    SceneObject& body = AddFrame(window, {"GYROSCOOTER", PrizeLayout::Size, Blue});
    // The number held and the number drawn below come from one constant, so they agree at the
    // start.
    window.GyroscooterMinutes = Vehicles::GyroscooterMinutes;
    window.Text = DressGyroscooterWindow(body, "Glide through the halls like a ghost");
    AddWatchButton(window, body);
    return window;
}

GyroscooterFreeWindow& AddGyroscooterGift(SceneObject& canvas) {
    auto& window = AddWindow<GyroscooterFreeWindow>(canvas, "Gyroscooter gift");
    SceneObject& body = AddFrame(window, {"A GIFT FOR YOU", PrizeLayout::Size, Blue});
    DressGyroscooterWindow(body, "A free ride comes with your new room");
    window.GetButton = AddTextButton(body, "Get", "RIDE!", Sprites::Confirm, PrizeLayout::Button);
    window.GyroscooterPrefab = GyroscooterTemplate();
    // The gift comes once, as the player walks on from a purchase, and a stray touch must not throw it away.
    window.CloseOnMove = false;
    return window;
}

// Draws the bicycle and its wagons as one centred row. With two wagons front is 112 and the
// pictures stand at 112, 0 and -112, the bicycle on the right; with one they stand at 56 and -56.
// One parent object holds the row and the level, so both can be switched together.
SceneObject& AddUpgradeView(SceneObject& body, int wagons) {
    SceneObject& view = AddRect(body, "Upgrade view", Box::Fill());
    SceneObject& train = AddPrize(view, {}).Object();
    const float step = 112;
    const float front = step * static_cast<float>(wagons) / 2;
    // Runs to `wagons` inclusive, since index 0 is the bicycle itself.
    for (int i = 0; i <= wagons; ++i) {
        AddImage(train, i == 0 ? Sprites::Bicycle() : Sprites::Wagon(),
                 {{front - step * static_cast<float>(i), 0}, Vec2(120)});
    }
    AddLabel(view, fmt::format("LEVEL {}", wagons + 1), 44, PrizeLayout::Amount, Gold);
    return view;
}

BicycleUpgradeWindow& AddBicycleUpgrade(SceneObject& hud, SceneObject& canvas) {
    auto& window = AddWindow<BicycleUpgradeWindow>(canvas, "Bicycle upgrade");
    SceneObject& body = AddFrame(window, {"BETTER BIKE", PrizeLayout::Size, Magenta});
    // Index 0 is the view marked LEVEL 2 and index 1 the one marked LEVEL 3. Both fill the same
    // body and would cover each other, so a level is set as soon as the list is filled.
    window.UpgradeViewsByLevel = {AddUpgradeView(body, 1), AddUpgradeView(body, 2)};
    window.SetUpgradeWindowLevel(0);
    AddLabel(body, "Faster, and one more wagon for visitors", 22, PrizeLayout::Note);
    AddWatchButton(window, body);

    MyButton& opener =
        AddIconButton(hud, "Upgrade bicycle", Sprites::Bicycle(), HudLayout::BicycleUpgrade, Sprites::Advertised);
    AddImage(opener.Object(), Sprites::Arrow(), {{20, -16}, {34, 34}}, Slime);
    opener.Show(false);
    window.OpenUpgradeWindowButton = opener;
    window.Signal.Image = AddBadge(opener.Object());
    return window;
}

VehicleTimerWindow& AddRideTimer(SceneObject& hud) {
    auto& window = AddWindow<VehicleTimerWindow>(hud, "Ride timer");
    // A ride goes on while the player moves, so the timer must not close on movement.
    window.CloseOnMove = false;
    SceneObject& body = AddBareBody(window, HudLayout::RideTimer);
    AddImage(body, Sprites::Pill(), Box::Fill());
    // The scale sits on a parent rect, so it applies to whichever vehicle's sprite goes into the
    // empty image below.
    SceneObject& icon = AddRect(body, "Icon", {{30, 2}, {}, Anchors::Left}).SetLocalScale(0.72f);
    window.VehicleIcon = AddImage(icon, {}, {});
    window.TimerText = AddLabel(body, "", 26, {{-50, 0}, {80, 30}, Anchors::Right});
    window.BicycleSprite = Sprites::Bicycle();
    window.GyroscooterSprite = Sprites::Gyroscooter();
    return window;
}

void AddInformationWindows(SceneObject& canvas) {
    auto& money = AddWindow<MoneyRewardShowedWindow>(canvas, "Money granted");
    SceneObject& moneyBody = AddFrame(money, {"YOU GOT", PrizeLayout::Size, Green});
    money.Text = DressMoneyWindow(moneyBody, "Spend it on something dreadful");
    AddOkButton(money, moneyBody);

    auto& ride = AddWindow<GyroscooterRewardShowedWindow>(canvas, "Ride granted");
    SceneObject& rideBody = AddFrame(ride, {"YOU GOT", PrizeLayout::Size, Blue});
    ride.Text = DressGyroscooterWindow(rideBody, "Enjoy the ride");
    AddOkButton(ride, rideBody);
}

}  // namespace

void AddRewardScreens(SceneObject& hud, SceneObject& windows, UIManager& registry) {
    registry.VehicleTimerWindow = AddRideTimer(hud);
    registry.MoneyRewardWindow = AddMoneyOffer(windows);
    registry.BicycleRewardWindow = AddBicycleOffer(windows);
    // Needs both canvases: the opener goes on the HUD, its window among the others.
    registry.BicycleUpgradeWindow = AddBicycleUpgrade(hud, windows);
    registry.GyroscooterRewardWindow = AddGyroscooterOffer(windows);
    registry.GyroscooterFreeWindow = AddGyroscooterGift(windows);
    AddInformationWindows(windows);
}

}  // namespace Content
