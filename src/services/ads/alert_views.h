#pragma once

#include <optional>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics.h"
#include "engine/tweens/tween.h"
#include "foundation/namespaces.h"

namespace Quillmont {

/// Announces an interstitial that comes by itself, from the alert until the advertisement starts.
class InterstitialAlertView : public Component {
public:
    Ref<Engine::CanvasGroup> CanvasGroup;

    virtual void ShowAlert(float delay);
    virtual void Hide();

protected:
    /// From empty to full in real time, as the manager waits.
    Tween Fill(Image& bar, float delay);

private:
    void Created() override;
};

/// An alert with a label that counts down in game time.
class CountingAlertView : public InterstitialAlertView {
public:
    Ref<Label> TimeToAdLabel;
    float UpdatePeriod = 1;

    void ShowAlert(float delay) override;
    virtual void UpdateTimeText(float time) = 0;

protected:
    void StopCounting() { _timeTextUpdater.Stop(); }

private:
    Routine CountDown(float remaining);

    RoutineHandle _timeTextUpdater;
};

class InterstitialAdsContinuousAlertView : public CountingAlertView {
public:
    void Hide() override;
    void UpdateTimeText(float time) override;
};

class InterstitialFillingAlertView : public CountingAlertView {
public:
    Ref<Image> ProgressBar;

    void ShowAlert(float delay) override;
    void UpdateTimeText(float time) override;
};

/// Stops game time until its bar is full, and always gives back the time scale that it found.
class InterstitialAdsDiscontinuousAlertView : public InterstitialAlertView {
public:
    Ref<Image> ProgressBar;

    void ShowAlert(float delay) override;

private:
    void Destroyed() override { EndPause(); }
    void EndPause();

    std::optional<float> _timeScaleBeforePause;
};

}  // namespace Quillmont
