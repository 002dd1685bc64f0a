/*
 * Moves the rating bar, its pointer and its level labels as the ladder reports changes. The first
 * frame sets everything at once, while later gains fill the bar by a tween and send off emoji
 * after a delay.
 */
#include "economy/rating/level_bar_widget.h"

#include "creatures/hero/hero.h"
#include "economy/rating/rating_level_system.h"
#include "engine/tweens/tweens.h"
#include "foundation/locator.h"
#include "ui/particles/emoji_particles.h"

namespace UI {

void LevelBarWidget::SetProgress(float progress) {
    ProgressBarWidget::SetProgress(progress);
    // Follows CurrentProgress, the value the base class holds after its own update, so pointer and
    // bar agree.
    Pointer->SetLocalPosition(Lerp(MinPoint->LocalPosition(), MaxPoint->LocalPosition(), CurrentProgress()));
}

void LevelBarWidget::Created() {
    Ladder->OnHorrorPointsValueChangedEvent.Add(this, &LevelBarWidget::SetHorrorProgress);
    Ladder->OnLevelChangedEvent.Add(this, &LevelBarWidget::SetRatingLevel);
}

void LevelBarWidget::FirstFrame() {
    SetProgress(ShareOfPoints());
    SetRatingLevel();
}

float LevelBarWidget::ShareOfPoints() const {
    return static_cast<float>(Ladder->CurrentHorrorPoints()) / static_cast<float>(Ladder->MaxHorrorPoints());
}

void LevelBarWidget::SetRatingLevel() {
    if (CurrentLevelText) CurrentLevelText->Text = std::to_string(Ladder->CurrentHorrorLevel());
    if (NextLevelText) NextLevelText->Text = std::to_string(Ladder->CurrentHorrorLevel() + 1);
}

void LevelBarWidget::SetHorrorProgress() {
    const auto show = [this](float progress) { SetProgress(progress); };
    // Without this, two quick gains would leave two tweens driving the bar. The new one starts
    // from wherever the old one stopped.
    _filling.Kill();
    _filling = Tweens::Value(*this, CurrentProgress(), ShareOfPoints(), SettingDurationProgress, show)
                   .SetDelay(SettingDelayProgress);
    After(Seconds(SpawnEmojiDelay), {this, &LevelBarWidget::Celebrate});
}

void LevelBarWidget::Celebrate() {
    const Hero* hero = Locator::Hero();
    // The points are zero after ResetLevel, which raises the same event as a gain, and a reset is
    // not celebrated.
    if (hero && Ladder->CurrentHorrorPoints() != 0)
        ScaryBar->SpawnParticles(hero->Object(), *Pointer, DefaultEmojiNumber);
}

}  // namespace UI
