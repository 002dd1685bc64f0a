/*
 * Fills in the texts of the level loop's screens and switches the screens as a group. The money
 * label follows the saved balance through its change event, while the level texts are refreshed on
 * request from the saved player level.
 */
#include "locations/levels/level_screens.h"

#include <fmt/core.h>

#include "engine/canvas/canvas_tweens.h"
#include "foundation/data/player_saves.h"
#include "foundation/data/statistics.h"
#include "services/ads/my_ads_manager.h"

namespace UI {
namespace {

constexpr float LevelTextFadeDuration = 0.25f;
constexpr int CheatAmount = 100;

}  // namespace

void GameWindow::FirstFrame() {
    PlayerSaves::I().Money.OnChanged.Add(this, &GameWindow::ShowMoney);
    // The event reports changes only, so the starting balance has to be shown by hand.
    ShowMoney();
}

void GameWindow::ShowMoney() {
    MoneyText->Text = std::to_string(PlayerSaves::I().Money.Value());
}

void GameWindow::UpdateLevelText() {
    CurrentLevelText->Text = fmt::format("LEVEL {}", Statistics::PlayerLevel());
}

void GameWindow::HideLevelTextAfterDelay() {
    // Fades the tint and leaves the text in place, so ShowLevelText brings it back by setting
    // white. With the default interval the label is gone after 2 + 0.25 = 2.25 seconds.
    const auto fade = [this] { Tweens::Tint(*CurrentLevelText, Color::Clear(), LevelTextFadeDuration); };
    After(Seconds(HideLevelTextInterval), {this, fade});
}

void GameWindow::MoneyCheat() {
    PlayerSaves::I().Money.Add(CheatAmount);
}

void VictoryWindow::Enabled() {
    MyAdsManager::RewardedEnable(this, &VictoryWindow::RewardedLoaded);
}

void VictoryWindow::Disabled() {
    // Mirrors Enabled with the same object and method, so the two need to be changed together.
    MyAdsManager::RewardedDisable(this, &VictoryWindow::RewardedLoaded);
}

void VictoryWindow::UpdateLevelText() {
    // After level 7 is won the saved level is 8, and 8 - 1 shows 7. The 64-bit type keeps the
    // subtraction from overflowing at the lowest int.
    CompletedLevelNumberText->Text = fmt::format("LEVEL {} COMPLETED", std::int64_t{Statistics::PlayerLevel()} - 1);
}

void SceneUI::HideAll() {
    GameWindow->Enable(false, 0, 0);
    VictoryWindow->Enable(false, FadingPanel::Own, FadingPanel::Own);
    LosingWindow->Enable(false, FadingPanel::Own, FadingPanel::Own);
}

// Passing true switches on all three screens together, not just the one that fits the state of the
// game.
void SceneUI::SetActiveAllWindow(bool isActive) {
    GameWindow->Object().SetActive(isActive);
    VictoryWindow->Object().SetActive(isActive);
    LosingWindow->Object().SetActive(isActive);
}

}  // namespace UI
