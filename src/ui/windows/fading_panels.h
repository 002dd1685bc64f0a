#pragma once

#include "engine/canvas/canvas.h"
#include "engine/core/event.h"
#include "foundation/namespaces.h"

namespace UI {

/// A full-screen panel that fades in and out, and takes touches only once its fade is over.
class FadingPanel : public Component {
public:
    /// For a delay or a duration: the panel's own.
    static constexpr float Own = -1;

    float ShowDelay = 0;
    float FadeInDuration = 0;
    float FadeOutDuration = 0;
    /// Taken from the panel's object when it is not set.
    Ref<Engine::CanvasGroup> CanvasGroup;

    bool IsShown() const { return _isShown; }
    /// Hiding is never delayed.
    virtual void Enable(bool value, float delay, float duration);
    void EnableInteractable(bool enabled, float duration);

protected:
    void Created() override;
    virtual void TookEffect(bool value) = 0;
    virtual void FadeEnded() {}
    virtual void TouchesSwitched(bool /*enabled*/) {}

private:
    void TakeEffect(bool value, float duration);
    void Postpone(float seconds, Action<> step);

    /// One routine serves the delayed show and the delayed touch switch, so each replaces the other.
    RoutineHandle _pending;
    bool _isShown = false;
};

/// Also switches its canvas off while it is hidden.
class CanvasBasedWindow : public FadingPanel {
public:
    Event<bool> OnEnabled;
    Ref<Engine::Canvas> Canvas;

    void Enable(bool value, float delay, float duration) override;

protected:
    void Created() override;

private:
    void TookEffect(bool value) override { OnEnabled(value); }
    void FadeEnded() override;
};

class CanvasGroupBased : public FadingPanel {
public:
    Event<bool> OnEnableAll;
    Event<bool> OnEnableInteractable;

    void Enable0(bool value) { Enable(value, Own, Own); }
    /// Only tells the listeners.
    void DoEnable(bool value) { OnEnableAll(value); }

protected:
    virtual void OnEnableEnd(bool /*enabled*/) {}

private:
    void TookEffect(bool value) override { DoEnable(value); }
    void TouchesSwitched(bool enabled) override;
};

}  // namespace UI
