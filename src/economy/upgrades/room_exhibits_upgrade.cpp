/*
 * Links a spot to the shared props window for one room's exhibits. Taking the spot lists the
 * exhibits, and a purchase reported by the window uses up the payment and sets the next price, or
 * sells the spot out.
 */
#include "economy/upgrades/room_exhibits_upgrade.h"

#include "economy/money_takers/upgrade_money_taker.h"
#include "economy/upgrades/room_upgrade_props_window.h"
#include "foundation/locator.h"
#include "locations/rooms/room_model.h"

namespace Gameplay {
namespace {

RoomUpgradePropsWindow& PropsWindow() {
    return *Locator::UIManager()->RoomUpgradePropsWindow;
}

}  // namespace

void RoomExhibitsUpgrade::Created() {
    ResetMoneyTaker();
    MoneyTaker->OnPlaceTaken.Add(this, &RoomExhibitsUpgrade::ShowRoomExhibitsUpgradeWindow);
    MoneyTaker->OnPlaceLefted.Add(this, [] { PropsWindow().Close(); });
    // The window may outlast the hero's stay on the spot, and a purchase then must still use up the payment.
    PropsWindow().OnPropBoughtEvent.Add(this, &RoomExhibitsUpgrade::OnPropBought);
}

void RoomExhibitsUpgrade::ResetMoneyTaker() {
    const int bought = Room->CountBoughtExhibits();
    // Exhibits owned from the start are never sold here: with 5 exhibits, 2 of them from the
    // start, the spot sells out at 3 bought.
    if (bought + Room->CountExhibitsBoughtByStart() >= Room->CountExhibits()) return MoneyTaker->SellOut();
    MoneyTaker->SetPrice(Room->RoomDef().ExhibitsPrices.at(static_cast<std::size_t>(bought)));
}

void RoomExhibitsUpgrade::ShowRoomExhibitsUpgradeWindow() {
    MoneyTaker->Hide();
    PropsWindow().Open();
    PropsWindow().ConstructExhibitUpgradeButtons(*Room);
}

void RoomExhibitsUpgrade::OnPropBought() {
    // Every listener hears each purchase in the window, including those of other rooms. For actors
    // the current room is null, so they are ignored here as well.
    if (PropsWindow().CurrentRoom() != Room) return;
    MoneyTaker->UsePayment();
    ResetMoneyTaker();
}

}  // namespace Gameplay
