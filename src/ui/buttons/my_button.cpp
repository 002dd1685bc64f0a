/*
 * Filters raw clicks and animates the button through its object's scale. A click reaches `OnClick`
 * and the haptic tick only while the button is interactable, and each show or bounce first kills
 * the previous scale tween, so the two don't compete.
 */
#include "ui/buttons/my_button.h"

#include "engine/canvas/controls.h"
#include "engine/tweens/tweens.h"
#include "foundation/helpers/tween_shortcuts.h"
#include "foundation/vibration.h"

namespace UI {
namespace {

constexpr float PeakScale = 1.35f;

}  // namespace

void MyButton::Created() {
    // `ClickButton` is virtual, so a subclass's override is what runs.
    Object().Get<Button>()->OnClick.Add(this, &MyButton::ClickButton);
}

void MyButton::ClickButton() {
    if (!_interactable) return;
    OnClick();
    MyVibration::Haptic(MyHapticTypes::LightImpact);
}

void MyButton::SetInteractable(bool isInteractable) {
    _interactable = isInteractable;
    if (const auto image = Image()) image->Tint = isInteractable ? Color::White() : DisabledColor;
}

void MyButton::Show(bool enable) {
    _scalerTween.Kill();
    Object().SetLocalScale(enable ? 1.f : 0.f);
}

void MyButton::AnimateShow() {
    Show(false);
    _scalerTween = Pulse(Object(), PeakScale, ScalerDuration, ScalerDuration);
}

void MyButton::Bounce() {
    _scalerTween.Kill();
    // Three yoyo loops go up, back and up again, ending at the peak; the last step returns to 1.
    // By default that takes 4 * 0.25 = 1 second.
    _scalerTween = Tweens::NewSequence(Object())
                       .Append(Tweens::Scale(Object(), PeakScale, ScalerDuration).SetLoops(3, LoopType::Yoyo))
                       .Append(Tweens::Scale(Object(), 1, ScalerDuration));
}

void MyButton::SetText(std::string text) {
    if (Text) Text->Text = std::move(text);
}

Ref<Image> MyButton::Image() const {
    return Object().Get<Engine::Image>();
}

}  // namespace UI
