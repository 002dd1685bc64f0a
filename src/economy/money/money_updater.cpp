/*
 * Writes the saved balance into a label on the first frame, and again each time the money property
 * changes.
 */
#include "economy/money/money_updater.h"

#include "engine/canvas/graphics.h"
#include "foundation/data/player_saves.h"

namespace Gameplay {

void MoneyUpdater::FirstFrame() {
    PlayerSaves::I().Money.OnChanged.Add(this, &MoneyUpdater::ShowMoney);
    ShowMoney();
}

void MoneyUpdater::ShowMoney() {
    Text->Text = std::to_string(PlayerSaves::I().Money.Value());
}

}  // namespace Gameplay
