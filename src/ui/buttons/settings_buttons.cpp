/*
 * Builds two buttons on `MyButton`: one flips the vibration setting and redraws its icon from it,
 * the other fades a panel in and out. The panel can also be closed by a second button, subscribed
 * in `Created`.
 */
#include "ui/buttons/settings_buttons.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/helpers/canvas_group_extension.h"
#include "foundation/vibration.h"

namespace UI {

void VibroButton::ClickButton() {
    MyButton::ClickButton();
    Settings::SetVibrationEnabled(!Settings::VibrationEnabled());
    // A sample of what was just switched on.
    MyVibration::Haptic(MyHapticTypes::LightImpact);
    ShowSetting();
}

void VibroButton::ShowSetting() {
    TargetImage->Picture = Settings::VibrationEnabled() ? OnImage : OffImage;
}

void SettingsExpandButton::Created() {
    // The base call subscribes the click; without it this button would not react to one.
    MyButton::Created();
    SettingsButton->OnClick.Add(this, &SettingsExpandButton::CloseSettings);
}

void SettingsExpandButton::Frame() {
    constexpr float DebuggerHoldSeconds = 5;
    // Time counts only while pressed, as `||` skips the addition otherwise.
    if (!_isPressed || (_holdTime += Time::Delta()) < DebuggerHoldSeconds) return;
    Log::Info("ShowMediationDebugger");
    _isPressed = false;
    _holdTime = 0;
}

void SettingsExpandButton::ClickButton() {
    MyButton::ClickButton();
    SetActivated(!_isActivated);
}

void SettingsExpandButton::SetActivated(bool isActivated) {
    _isActivated = isActivated;
    // Reads the member when the fade ends, not the argument, so a late completion still applies
    // the latest choice.
    const auto settle = [this] { SetEnableClick(_isActivated); };
    Tweens::Fade(*ChildCanvas, isActivated ? 1 : 0, 0.3f).SetEase(Ease::OutExpo).OnComplete({this, settle});
}

void SettingsExpandButton::SetEnableClick(bool value) {
    CanvasGroupExtension::SetTouchable(*ChildCanvas, value);
}

}  // namespace UI
