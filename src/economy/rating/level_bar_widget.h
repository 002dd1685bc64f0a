#pragma once

#include "ui/bars/progress_bars.h"

namespace Gameplay {
class RatingLevelSystem;
}  // namespace Gameplay

namespace UI {

class ScaryBarEmojiSpawner;

/// The heads-up bar of the horror rating.
class LevelBarWidget : public ProgressBarWidget {
public:
    /// The pointer travels between the two points; all three share a parent and an anchor.
    Ref<SceneObject> MinPoint;
    Ref<SceneObject> MaxPoint;
    Ref<SceneObject> Pointer;
    /// Both are optional.
    Ref<Label> CurrentLevelText;
    Ref<Label> NextLevelText;
    Ref<RatingLevelSystem> Ladder;
    Ref<ScaryBarEmojiSpawner> ScaryBar;
    float SpawnEmojiDelay = 0.3f;
    int DefaultEmojiNumber = 5;
    float SettingDelayProgress = 0.5f;
    float SettingDurationProgress = 0.5f;

    void SetProgress(float progress) override;

private:
    void Created() override;
    void FirstFrame() override;

    float ShareOfPoints() const;
    void SetRatingLevel();
    void SetHorrorProgress();
    void Celebrate();

    Tween _filling;
};

}  // namespace UI
