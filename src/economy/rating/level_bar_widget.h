#pragma once

#include "ui/bars/progress_bars.h"

namespace UI {

class ScaryBarEmojiSpawner;

/// The heads-up bar of the rating ladder.
class LevelBarWidget : public ProgressBarWidget {
public:
    Ref<SceneObject> MinPoint;
    Ref<SceneObject> MaxPoint;
    Ref<SceneObject> Pointer;
    /// Both optional.
    Ref<Label> CurrentLevelText;
    Ref<Label> NextLevelText;
    Ref<ScaryBarEmojiSpawner> ScaryBar;
    float SpawnEmojiDelay = 0.3f;
    int DefaultEmojiNumber = 5;
    float SettingDelayProgress = 0.5f;
    float SettingDurationProgress = 0.5f;

    void SetProgress(float progress) override;

private:
    void Created() override;
    void FirstFrame() override;

    void SetRatingLevel();
    void SetHorrorProgress();
    void SendEmoji();

    Tween _smoothFilling;
};

}  // namespace UI
