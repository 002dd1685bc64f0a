#pragma once

#include "locations/levels/level.h"
#include "ui/buttons/my_button.h"
#include "ui/windows/fading_panels.h"

// The three screens of the level loop. They stay as the scene lays them out: all that the loop's requests switch is
// the game screen's settings button.
namespace UI {

class GameWindow : public CanvasBasedWindow {
public:
    Ref<Label> CurrentLevelText;
    Ref<Label> MoneyText;
    Ref<Image> ProgressImage;
    Ref<MyButton> RestartButton;
    Ref<MyButton> TapToPlayButton;
    Ref<MyButton> SettingsButton;
    float HideLevelTextInterval = 2;

    void Enable(bool value, float /*delay*/, float /*duration*/) override { SettingsButton->Show(value); }
    void UpdateLevelText();
    void ShowLevelText() { CurrentLevelText->Tint = Color::White(); }
    void HideLevelTextAfterDelay();
    void UpdateProgressBar(LevelProgress progress) { ProgressImage->FillAmount = progress.Progress(); }
    void ResetProgressBar() { ProgressImage->FillAmount = 0; }
    /// For developers.
    void MoneyCheat();

private:
    void FirstFrame() override;
    void ShowMoney();
};

class VictoryWindow : public CanvasBasedWindow {
public:
    Ref<MyButton> ContinueButton;
    Ref<Label> CompletedLevelNumberText;

    void Enable(bool /*value*/, float /*delay*/, float /*duration*/) override {}
    /// For after a win, when the player's level has already moved on.
    void UpdateLevelText();

private:
    void Enabled() override;
    void Disabled() override;
    void RewardedLoaded(bool /*isAvailable*/) {}
};

class LosingWindow : public CanvasBasedWindow {
public:
    Ref<MyButton> RestartButton;
    Ref<Label> FadedText;

    void Enable(bool /*value*/, float /*delay*/, float /*duration*/) override {}
};

class SceneUI : public Component {
public:
    Ref<UI::GameWindow> GameWindow;
    Ref<UI::VictoryWindow> VictoryWindow;
    Ref<UI::LosingWindow> LosingWindow;

    void HideAll();
    /// Switches the screens' objects, with everything on them.
    void SetActiveAllWindow(bool isActive);

private:
    void FirstFrame() override { HideAll(); }
};

}  // namespace UI
