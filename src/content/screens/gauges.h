#pragma once

#include "economy/money/wallet_views.h"
#include "economy/multiplier/multiplier_bonus_panel.h"
#include "economy/scare_bar/scare_bar.h"

// Finished pieces for a screen canvas that the shipped scenes do not place. `at` counts from the parent's middle.
namespace Content {

ScareBar& AddScareBar(SceneObject& parent, const Vec2& at);
MultiplierBonusPanel& AddMultiplierPanel(SceneObject& parent, const Vec2& at);
MoneyView& AddWalletView(SceneObject& parent, const Vec2& at);
/// Its coins start from the middle of `parent`.
FlyMoneyView& AddFlyingWalletView(SceneObject& parent, const Vec2& at);

}  // namespace Content
