/*
 * Fades panels in and out and switches their touches when the fade's time is up. `Enable` fills in
 * the times and acts at once or waits; `TakeEffect` then starts the fade and calls the subclass
 * hooks. Without a duration `FadeEnded` comes before `TookEffect`, within the same call.
 */
#include "ui/windows/fading_panels.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/scene/scene_object.h"
#include "foundation/helpers/canvas_group_extension.h"

namespace UI {

void FadingPanel::Created() {
    if (!CanvasGroup) CanvasGroup = Object().Get<Engine::CanvasGroup>();
}

void FadingPanel::Enable(bool value, float delay, float duration) {
    // A negative value such as `Own` picks the panel's setting, while 0 stays 0 and means at once.
    if (delay < 0) delay = ShowDelay;
    if (duration < 0) duration = value ? FadeInDuration : FadeOutDuration;
    if (!value || delay <= 0) return TakeEffect(value, duration);
    Postpone(delay, {this, [this, duration] { TakeEffect(true, duration); }});
}

void FadingPanel::TakeEffect(bool value, float duration) {
    _isShown = value;
    const float alpha = value ? 1 : 0;
    // An older fade would keep writing the alpha, and its completion would report an end that no
    // longer applies.
    Tweens::Kill(*CanvasGroup);
    if (duration > 0) {
        Tweens::Fade(*CanvasGroup, alpha, duration).OnComplete({this, &FadingPanel::FadeEnded});
    } else {
        CanvasGroup->Alpha = alpha;
        FadeEnded();
    }
    TookEffect(value);
    EnableInteractable(value, duration);
}

void FadingPanel::EnableInteractable(bool enabled, float duration) {
    if (duration > 0) return Postpone(duration, {this, [this, enabled] { EnableInteractable(enabled, 0); }});
    CanvasGroupExtension::SetTouchable(*CanvasGroup, enabled);
    TouchesSwitched(enabled);
}

void FadingPanel::Postpone(float seconds, Action<> step) {
    _pending.Stop();
    _pending = After(Seconds(seconds), std::move(step));
}

void CanvasBasedWindow::Created() {
    FadingPanel::Created();
    if (!Canvas) Canvas = Object().Get<Engine::Canvas>();
}

void CanvasBasedWindow::Enable(bool value, float delay, float duration) {
    // The canvas has to be on before the fade, or nothing of it would be seen.
    if (value) Canvas->SetEnabled(true);
    FadingPanel::Enable(value, delay, duration);
}

void CanvasBasedWindow::FadeEnded() {
    // Showing switches it on again, for a delayed show that outlived an instant hide.
    Canvas->SetEnabled(IsShown());
}

void CanvasGroupBased::TouchesSwitched(bool enabled) {
    OnEnableInteractable(enabled);
    OnEnableEnd(enabled);
}

}  // namespace UI
