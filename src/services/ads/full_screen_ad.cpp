/*
 * Runs a full-screen poster with a countdown, from pausing the game to resuming it. Show resets
 * the view and starts a tween that feeds ShowProgress and ends in SetCompleted(true), which
 * reveals the close button. The _isShowing flag keeps a second Show or Close from pausing or
 * resuming twice.
 */
#include "services/ads/full_screen_ad.h"

#include <cmath>

#include "engine/canvas/graphics.h"
#include "engine/run.h"
#include "engine/tweens/tweens.h"

namespace Quillmont {

void FullScreenAd::Created() {
    Container->SetActive(false);
    PosterButton->OnClick.Add(this, [this] { OnClicked(); });
    CloseButton->OnClick.Add(this, &FullScreenAd::Close);
}

void FullScreenAd::Destroyed() {
    if (_isShowing && !Run::Current().IsEnding()) Run::Current().Resume();
}

void FullScreenAd::Show() {
    if (std::exchange(_isShowing, true)) return;
    ShowNextPoster();
    ShowProgress(0);
    SetCompleted(false);
    Container->SetActive(true);
    Run::Current().Pause();
    // Unscaled, so that the countdown runs on while the game is paused.
    Tweens::Value(*this, 0, 1, Duration, [this](float share) { ShowProgress(share); })
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .OnComplete({this, [this] { SetCompleted(true); }});
}

void FullScreenAd::ShowNextPoster() {
    const std::size_t shown = _nextPoster++;
    // With 3 posters, shown = 3 gives 3 % 3 = 0, the first again. An empty list skips the loop,
    // and with it the modulo by zero.
    for (std::size_t i = 0; i < Posters.size(); ++i) Posters[i]->SetActive(i == shown % Posters.size());
}

void FullScreenAd::ShowProgress(float share) {
    ProgressBar->FillAmount = share;
    // Rounded up: 5 seconds at share 0.5 leave 2.5, shown as 3.
    Countdown->Text = std::to_string(RoundToInt(std::ceil(Duration * (1 - share))));
}

void FullScreenAd::SetCompleted(bool isCompleted) {
    _isCompleted = isCompleted;
    WhileCounting->SetActive(!isCompleted);
    WhenCompleted->SetActive(isCompleted);
    CloseButton->Object().SetActive(isCompleted || CanCloseEarly);
    if (isCompleted) OnCompleted();
}

void FullScreenAd::Close() {
    if (!std::exchange(_isShowing, false)) return;
    Tweens::Kill(*this);
    Container->SetActive(false);
    Run::Current().Resume();
    OnClosed();
}

}  // namespace Quillmont
