/*
 * Runs four small widgets. The badge scales up and then hands over to its `Scaler`, the tab swaps
 * its picture, and the decline button wakes after a timed fade. The overlay reports a tap through
 * `OnComplete` but doesn't close itself: it goes on reporting until `HideView` is called.
 */
#include "ui/buttons/small_buttons.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls.h"
#include "foundation/helpers/canvas_group_extension.h"
#include "foundation/vibration.h"
#include "ui/visuals/scene_visuals.h"

namespace UI {

void UINotification::Created() {
    NotifyOnStart || _isNotifying ? ShowUp() : HideImmediately();
}

Vec3 UINotification::DefaultScale() {
    if (!_defaultScale) _defaultScale = Object().LocalScale();
    return *_defaultScale;
}

void UINotification::ShowUp() {
    _isNotifying = true;
    Tweens::Kill(Object());
    Tweens::Scale(Object(), DefaultScale(), ScaleUpDownDuration).OnComplete({Scaler, &ScaleUpDown::StartScaling});
}

void UINotification::Hide() {
    _isNotifying = false;
    Scaler->StopScaling();
    Tweens::Kill(Object());
    // Called for its side effect: it stores the scale before the shrink starts, or a later
    // `ShowUp` could take 0 as the normal size.
    DefaultScale();
    Tweens::Scale(Object(), 0, ScaleUpDownDuration);
}

void UINotification::HideImmediately() {
    Hide();
    // Stops the shrink that `Hide` has just begun, so it can't run on over the scale set below.
    Tweens::Kill(Object());
    Object().SetLocalScale(0);
}

void TabButton::ShowTab(Sprite tab) {
    Image()->Picture = tab;
    Image()->SetNativeSize();
}

void NoThanksButton::Enabled() {
    Button->Interactable = false;
    Tweens::Kill(*Text);
    Text->Tint.A = 0;
    const auto wake = [this] { Button->Interactable = true; };
    // The button wakes only when the fade completes: by default 2 + 0.25 = 2.25 seconds after
    // enabling.
    Tweens::Fade(*Text, AlphaValue, EnableDuration).SetDelay(EnableDelay).OnComplete({this, wake});
}

void NoThanksButton::Disabled() {
    if (Text) Tweens::Kill(*Text);
}

void ActionToPlay::Created() {
    Object().Get<Button>()->OnClick.Add(this, &ActionToPlay::ClickButton);
}

void ActionToPlay::Init(bool blockedControl, float hideTime) {
    _blockedControl = blockedControl;
    _hideTime = hideTime;
    // Without `blockedControl` the overlay neither takes clicks nor catches raycasts, and `Frame`
    // watches for touches instead.
    Object().Get<Button>()->Interactable = blockedControl;
    Object().Get<Image>()->IsRaycastTarget = blockedControl;
}

void ActionToPlay::ClickButton() {
    if (!_active) return;
    OnComplete();
    MyVibration::Haptic(MyHapticTypes::LightImpact);
}

void ActionToPlay::Frame() {
    if (_active && !_blockedControl && Pointer::WentDownThisFrame()) OnComplete();
}

void ActionToPlay::ShowView() {
    Object().SetActive(true);
    CanvasGroupExtension::Show(*Object().Get<CanvasGroup>());
    _active = true;
}

void ActionToPlay::HideView() {
    // Cleared before the fade, so a tap during it no longer counts.
    _active = false;
    CanvasGroupExtension::Hide(*Object().Get<CanvasGroup>(), _hideTime, 0,
                               {this, [this] { Object().SetActive(false); }});
}

}  // namespace UI
