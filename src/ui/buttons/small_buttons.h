#pragma once

#include <optional>

#include "ui/buttons/my_button.h"

namespace Utils {

class ScaleUpDown;

}  // namespace Utils

namespace UI {

/// A badge that pops in and pulses.
class UINotification : public Component {
public:
    float ScaleUpDownDuration = 0.5f;
    bool NotifyOnStart = false;
    Ref<ScaleUpDown> Scaler;

    void ShowUp();
    void Hide();
    void HideImmediately();
    void StartNotify() { ShowUp(); }
    void StopNotify() { Hide(); }

private:
    void Created() override;
    /// Read before the first change, whenever that comes.
    Vec3 DefaultScale();

    std::optional<Vec3> _defaultScale;
    /// A badge in a closed window is told what to show before it is created.
    bool _isNotifying = false;
};

class TabButton : public MyButton {
public:
    Ref<UI::UINotification> UINotification;
    Sprite InactiveTab;
    Sprite ActiveTab;

    void SetActiveTabImage() { ShowTab(ActiveTab); }
    void SetInactiveTabImage() { ShowTab(InactiveTab); }

private:
    void ShowTab(Sprite tab);
};

/// Keeps a decline button inert and invisible for a moment after its panel is shown.
class NoThanksButton : public Component {
public:
    Ref<Engine::Button> Button;
    Ref<Label> Text;
    float AlphaValue = 0.6f;
    float EnableDelay = 2;
    float EnableDuration = 0.25f;

private:
    void Enabled() override;
    void Disabled() override;
};

/// A tap-to-continue overlay. Its object has a `CanvasGroup`, a `Button` and an `Image`.
class ActionToPlay : public Component {
public:
    Event<> OnComplete;

    /// With `blockedControl` only a click on the overlay counts; without it, any touch anywhere.
    void Init(bool blockedControl, float hideTime);
    void ShowView();
    void HideView();

private:
    void Created() override;
    void Frame() override;
    void ClickButton();

    bool _blockedControl = false;
    float _hideTime = 0.5f;
    bool _active = false;
};

}  // namespace UI
