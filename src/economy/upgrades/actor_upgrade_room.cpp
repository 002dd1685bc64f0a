/*
 * Sells an actor and its upgrades from one spot, with the saved level deciding what the next
 * payment buys. At level 0 a paid spot opens the props window and waits for a choice of costume;
 * above that the upgrade happens at once. Both paths raise the level first and then meet in
 * `FinishPurchase`, which uses up the payment and offers the next step.
 */
#include "economy/upgrades/actor_upgrade_room.h"

#include <algorithm>

#include "creatures/actors/actor.h"
#include "economy/money_takers/upgrade_money_taker.h"
#include "economy/upgrades/actor_upgrade.h"
#include "economy/upgrades/room_upgrade_props_window.h"
#include "engine/device/key_value_store.h"
#include "foundation/data/placements_data.h"
#include "foundation/guid.h"
#include "foundation/locator.h"
#include "locations/camera/camera_show_target.h"
#include "locations/rooms/room_model.h"

namespace Gameplay {
namespace {

constexpr float UpgradeShowTime = 3;

}  // namespace

void ActorUpgradeRoom::Created() {
    // The level later serves as an index into the prices, so a stored value outside 0 to
    // `MaxLevel` is clamped, and the clamped value is written back.
    SetActorLevel(std::clamp(Prefs().GetInt(Identifier->Guid), 0, MaxLevel));
    MoneyTaker->OnPlaceTaken.Add(this, &ActorUpgradeRoom::OnPlaceTaken);
    MoneyTaker->OnPlaceLefted.Add(this, &ActorUpgradeRoom::HideWindow);
    OfferCurrentStep();
    ShowSpotOnceUnblocked();
}

void ActorUpgradeRoom::FirstFrame() {
    // Level 1 needs nothing here, because `ActorUpgrade` restores the saved costume itself.
    if (_actorLevel > 1) Looks->SetActorModelByLevel(_actorLevel);
}

void ActorUpgradeRoom::SetActorLevel(int level) {
    _actorLevel = level;
    Prefs().SetInt(Identifier->Guid, level);
}

void ActorUpgradeRoom::ShowSpotOnceUnblocked() {
    // Only the first unbought blocker is watched. With two of them, buying the first moves the
    // watch to the second, and buying that one shows the spot.
    _blockerWatch.Dispose();
    const auto blocker = std::ranges::find_if(Blockers, [](const Id& id) { return !id.Data()->CountsAsBought(); });
    MoneyTaker->SetActive(blocker == Blockers.end(), true);
    if (blocker == Blockers.end()) return;
    _blockerWatch = blocker->Data()->IsBought.OnChanged.Add(this, &ActorUpgradeRoom::ShowSpotOnceUnblocked);
}

void ActorUpgradeRoom::OfferCurrentStep() {
    MoneyTaker->SetDescription(_actorLevel == 0 ? "BUY ACTOR" : "UPGRADE ACTOR");
    if (_actorLevel >= MaxLevel) return MoneyTaker->SellOut();
    // The level is the index of the next price: `ActorPrices[0]` buys the actor, and entries 1 and
    // 2 pay for the upgrades.
    MoneyTaker->SetPrice(Room->RoomDef().ActorPrices.at(static_cast<std::size_t>(_actorLevel)));
}

void ActorUpgradeRoom::OnPlaceTaken() {
    if (_actorLevel > 0) return UpgradeActor();
    MoneyTaker->Hide();
    RoomUpgradePropsWindow& window = *Locator::UIManager()->RoomUpgradePropsWindow;
    window.Open();
    window.ConstructActorUpgradeButtons(*Looks);
    // The spot can be taken again before anything is chosen; a second handler would raise the
    // level twice for one choice.
    window.OnActorBought.RemoveAllOf(*this);
    window.OnActorBought.Add(this, &ActorUpgradeRoom::BuyActor);
}

void ActorUpgradeRoom::BuyActor(int index) {
    SetActorLevel(_actorLevel + 1);
    Actor->ActorId.Data()->IsBought.SetValue(true);
    Looks->SetActorModelByIndex(index);
    FinishPurchase();
}

void ActorUpgradeRoom::UpgradeActor() {
    const KeyValueStore::Transaction whole(Prefs());
    SetActorLevel(_actorLevel + 1);
    CameraShowTarget::Instance()->AddTargetForShow(Actor->Object(), UpgradeShowTime);
    Looks->SetActorModelByLevel(_actorLevel);
    FinishPurchase();
}

void ActorUpgradeRoom::FinishPurchase() {
    HideWindow();
    MoneyTaker->UsePayment();
    OfferCurrentStep();
}

// Also runs when the spot is left. The window is shared, so a handler left behind would react to a
// choice made for another actor.
void ActorUpgradeRoom::HideWindow() {
    RoomUpgradePropsWindow& window = *Locator::UIManager()->RoomUpgradePropsWindow;
    window.Close();
    window.OnActorBought.RemoveAllOf(*this);
}

}  // namespace Gameplay
