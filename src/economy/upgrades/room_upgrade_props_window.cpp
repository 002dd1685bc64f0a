/*
 * Fills one window with rows for either a room's exhibits or an actor's costumes, and turns a
 * click on a row into a purchase. Each listing first clears the rows of the one before, and
 * `_currentRoom` tells listeners which kind is shown. An exhibit is marked as bought here, whereas
 * a costume's index is handed to whoever listens to `OnActorBought`. Both paths finish with
 * `OnPropBoughtEvent`, on which the spots settle the payment.
 */
#include "economy/upgrades/room_upgrade_props_window.h"

#include <algorithm>

#include <fmt/core.h>

#include "economy/upgrades/actor_upgrade.h"
#include "engine/canvas/graphics.h"
#include "engine/device/key_value_store.h"
#include "locations/rooms/room_model.h"
#include "services/analytics/my_analytics_manager.h"
#include "ui/buttons/my_button.h"

namespace Gameplay {

void ExhibitUpgradeButtonWidget::Init(Sprite icon, std::string incomeText) {
    Icon->Picture = icon;
    IncomeText->Text = std::move(incomeText);
}

void ExhibitUpgradeButtonWidget::SetGreyButtonColor() {
    ButtonImage->Picture = ButtonSpriteGrey;
}

void RoomUpgradePropsWindow::ConstructExhibitUpgradeButtons(RoomModel& room) {
    ClearRows();
    // Must be set before the rows are added, since `AddExhibitRow` subscribes its clicks in the
    // name of this room.
    _currentRoom = room;
    if (room.CountBoughtExhibits() == room.CountExhibits()) return Close();
    for (ExhibitData& exhibit : room.RoomData().ExhibitDatas) {
        if (!exhibit.Def.BuyOnStart()) AddExhibitRow(exhibit);
    }
    OnButtonWidgetsConstructEvent();
}

void RoomUpgradePropsWindow::ConstructActorUpgradeButtons(const ActorUpgrade& actor) {
    ClearRows();
    _currentRoom = nullptr;
    for (const Sprite& icon : actor.ActorIcons) {
        // The position among the icons is also the index of the costume in `ActorBaseModels`.
        const auto index = static_cast<int>(std::ranges::find(actor.ActorIcons, icon) - actor.ActorIcons.begin());
        AddRow(icon, "GET").GetButton->OnClick.Add(this, [this, index] { TakeActor(index); });
    }
}

void RoomUpgradePropsWindow::Close() {
    // While `SetClose(false)` is in force every request to close is ignored, including the one
    // that follows a purchase.
    if (_closingEnable) BaseWindow::Close();
}

void RoomUpgradePropsWindow::ClearRows() {
    for (ExhibitUpgradeButtonWidget* row : std::exchange(_constructedWidgets, {})) {
        row->Object().SetActive(false);
        row->Object().Destroy();
    }
}

ExhibitUpgradeButtonWidget& RoomUpgradePropsWindow::AddRow(Sprite icon, const char* caption) {
    auto& row = *WidgetPrefab.Instantiate(WidgetContainer).Get<ExhibitUpgradeButtonWidget>();
    row.Init(icon, "+10$");
    row.GetButton->SetText(caption);
    _constructedWidgets.emplace_back(row);
    return row;
}

void RoomUpgradePropsWindow::AddExhibitRow(ExhibitData& exhibit) {
    const Sprite icon = exhibit.Def.ExhibitIcon;
    // A bought exhibit keeps its row but gets no click handler, so it can't be bought twice.
    if (exhibit.IsBought.Value()) return AddRow(icon, "BOUGHT").SetGreyButtonColor();
    AddRow(icon, "GET").GetButton->OnClick.Add(_currentRoom, [this, offered = &exhibit] { BuyExhibit(*offered); });
}

// The order matters: the exhibit is marked first so that the new rows show it as bought, and
// listeners are told last, when they can read the new count and `CurrentRoom`. The exhibit belongs
// to the room's data, so it outlives the clicked row that the rebuild destroys.
void RoomUpgradePropsWindow::BuyExhibit(ExhibitData& exhibit) {
    const KeyValueStore::Transaction whole(Prefs());
    exhibit.IsBought.SetValue(true);
    ReportExhibit(exhibit);
    ConstructExhibitUpgradeButtons(*_currentRoom);
    Close();
    OnPropBoughtEvent();
}

void RoomUpgradePropsWindow::ReportExhibit(const ExhibitData& exhibit) const {
    const BaseDef& def = exhibit.Def;
    if (def.AnalyticsStep == 0) return;
    const int bought = _currentRoom->CountBoughtExhibits();
    // With step 4, 2 bought, room event "A" and exhibit event "B" the name is "4.2AB2".
    MyAnalyticsManager::FunnelEvent(fmt::format("{}.{}{}{}{}", def.AnalyticsStep, bought,
                                                _currentRoom->RoomDef().AnalyticsEvent, def.AnalyticsEvent, bought));
}

void RoomUpgradePropsWindow::TakeActor(int index) {
    const KeyValueStore::Transaction whole(Prefs());
    Close();
    // The listener raises the level and uses up the payment inside this transaction, so
    // `ActorUpgradeRoom::BuyActor` opens none of its own.
    OnActorBought(index);
    OnPropBoughtEvent();
}

}  // namespace Gameplay
