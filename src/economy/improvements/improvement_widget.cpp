/*
 * Keeps one improvement row in step with the model and the player's money, and handles its
 * purchase. Drawing the view also decides whether the item is active, and a click is checked
 * against that stored answer. Enabling, a money change and a successful level-up each redraw the
 * row. The two subclasses supply the model to work on.
 */
#include "economy/improvements/improvement_widget.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "engine/tweens/tweens.h"
#include "foundation/data/improvements.h"
#include "foundation/data/player_saves.h"
#include "foundation/vibration.h"

namespace Gameplay {

void ImprovementWidget::FirstFrame() {
    BuyButton->OnClick.Add(this, &ImprovementWidget::OnClick);
    PlayerSaves::I().Money.OnChanged.Add(this, &ImprovementWidget::OnMoneyChanged);
}

void ImprovementWidget::UpdateView() {
    ImprovementsModel& model = Model();
    // The row shows the level on offer, not the one reached: at level 2 it reads "LVL 3" beside
    // the price of level 3.
    const int nextLevel = model.GetCurrentLevel(Improvement) + 1;
    const int price = model.GetLevelDef(Improvement, nextLevel).Price;
    const bool isMax = model.IsMaxLevel(Improvement);
    PriceText->Text = isMax ? "MAX" : PriceCaption(price);
    LevelText->Text = "LVL " + std::to_string(nextLevel);
    SetItemActive(!isMax && PlayerSaves::I().Money.Value() >= price);
}

void ImprovementWidget::SetItemActive(bool isActive) {
    _itemActive = isActive;
    BuyButton->Interactable = isActive;
    ItemCanvasGroup->Alpha = isActive ? ItemDefaultAlpha : ItemDisableAlpha;
    ButtonImage->Picture = isActive ? ButtonDefaultSprite : ButtonDisableSprite;
}

void ImprovementWidget::OnMoneyChanged() {
    // The listener stays while the row is disabled, so changes are skipped then; Enabled draws the
    // row afresh.
    if (IsActiveAndEnabled()) UpdateView();
}

void ImprovementWidget::OnClick() {
    if (!_itemActive) return;
    MyVibration::Haptic(MyHapticTypes::LightImpact);
    // The model has the last word: if it refuses, the row neither bounces nor redraws.
    if (!Model().LevelUp(Improvement)) return;
    Bounce();
    UpdateView();
}

void ImprovementWidget::Bounce() {
    // A quick second purchase ends the running bounce, so that two sequences do not pull at the
    // scale together.
    _bounce.Kill();
    _bounce = Tweens::NewSequence(Object())
                  .Append(Tweens::Scale(Object(), 1.25f, ScalerDuration))
                  .Append(Tweens::Scale(Object(), 1, ScalerDuration));
}

ImprovementsModel& HeroImprovementWidget::Model() const {
    return GameSession::ImprovementsModelHero();
}

ImprovementsModel& EmployeeImprovementWidget::Model() const {
    return GameSession::ImprovementsModelEmployee();
}

}  // namespace Gameplay
