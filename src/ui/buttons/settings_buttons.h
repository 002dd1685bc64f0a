/*
 * Declares the vibration switch and the button that folds a panel. Both override `ClickButton` and
 * rely on `MyButton::Created` to subscribe it, and the folding one also follows raw pointer events
 * to know whether it is held.
 */
#pragma once

#include "engine/input/pointer.h"
#include "ui/buttons/my_button.h"

namespace UI {

/// Switches vibration on and off.
class VibroButton : public MyButton {
public:
    Ref<Engine::Image> TargetImage;
    Sprite OnImage;
    Sprite OffImage;

private:
    void FirstFrame() override { ShowSetting(); }
    void ClickButton() override;
    void ShowSetting();
};

// Has no code of its own; the separate type lets `SettingsButton` accept only this kind of button.
class HideSettingsButton : public MyButton {};

/// Folds the settings panel out and in.
class SettingsExpandButton : public MyButton, public PointerListener {
public:
    Ref<CanvasGroup> ChildCanvas;
    Ref<HideSettingsButton> SettingsButton;

    void CloseSettings() { SetActivated(false); }
    void SetEnableClick(bool value);

private:
    void Created() override;
    void Frame() override;
    void ClickButton() override;
    void PointerDown(Vec2) override { _isPressed = true; }
    void PointerUp(Vec2) override { _isPressed = false; }
    // Sliding off the button ends the hold just as lifting the finger does.
    void PointerExited() override { _isPressed = false; }
    void SetActivated(bool isActivated);

    bool _isActivated = false;
    bool _isPressed = false;
    float _holdTime = 0;
};

}  // namespace UI
