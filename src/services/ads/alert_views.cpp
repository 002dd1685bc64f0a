/*
 * Shows and hides the alerts that precede an interstitial, driven by two events of MyAdsManager.
 * The base class subscribes in Created, and the virtual ShowAlert and Hide let the views add a
 * label, a bar or a pause. Bars fill in unscaled time but labels count in game time, so the two
 * drift apart when the time scale is not 1.
 */
#include "services/ads/alert_views.h"

#include <fmt/core.h>

#include "engine/canvas/canvas_tweens.h"
#include "engine/core/time.h"
#include "foundation/helpers/canvas_group_extension.h"
#include "services/ads/my_ads_manager.h"

namespace Quillmont {

void InterstitialAlertView::Created() {
    Hide();
    MyAdsManager::AlertInterstitialShow->Add(this, &InterstitialAlertView::ShowAlert);
    MyAdsManager::InterstitialShowAction->Add(this, &InterstitialAlertView::Hide);
}

void InterstitialAlertView::ShowAlert(float /*delay*/) {
    CanvasGroupExtension::Show(*CanvasGroup);
}

void InterstitialAlertView::Hide() {
    CanvasGroupExtension::Hide(*CanvasGroup);
}

Tween InterstitialAlertView::Fill(Image& bar, float delay) {
    Tweens::Kill(bar);
    bar.FillAmount = 0;
    return Tweens::Fill(bar, 1, delay).SetUnscaled().SetLink(*this);
}

void CountingAlertView::ShowAlert(float delay) {
    InterstitialAlertView::ShowAlert(delay);
    RestartRoutine(_timeTextUpdater, CountDown(delay));
}

Routine CountingAlertView::CountDown(float remaining) {
    // Zero is included: a delay of 3 with a period of 1 shows 3, 2, 1 and 0.
    while (remaining >= 0) {
        UpdateTimeText(remaining);
        remaining -= UpdatePeriod;
        co_await Seconds(UpdatePeriod);
    }
}

void InterstitialAdsContinuousAlertView::Hide() {
    StopCounting();
    CountingAlertView::Hide();
}

void InterstitialAdsContinuousAlertView::UpdateTimeText(float time) {
    TimeToAdLabel->Text = fmt::format("{} sec to AD", static_cast<int>(time));
}

void InterstitialFillingAlertView::ShowAlert(float delay) {
    CountingAlertView::ShowAlert(delay);
    Fill(*ProgressBar, delay);
}

void InterstitialFillingAlertView::UpdateTimeText(float time) {
    const int seconds = static_cast<int>(time);
    // 75 seconds read as 1:15. Minutes wrap at 60, so a full hour reads 0:00.
    TimeToAdLabel->Text = fmt::format("{}:{:02}", seconds / 60 % 60, seconds % 60);
}

void InterstitialAdsDiscontinuousAlertView::ShowAlert(float delay) {
    InterstitialAlertView::ShowAlert(delay);
    // An alert that comes during the pause must not save the stopped scale of 0 as the one to
    // restore.
    if (!_timeScaleBeforePause) _timeScaleBeforePause = Time::Scale();
    Time::SetScale(0);
    Fill(*ProgressBar, delay).OnComplete({this, &InterstitialAdsDiscontinuousAlertView::EndPause});
}

void InterstitialAdsDiscontinuousAlertView::EndPause() {
    // The exchange empties the saved scale, so the call from Destroyed does nothing after a
    // finished pause.
    if (const auto scale = std::exchange(_timeScaleBeforePause, std::nullopt)) Time::SetScale(*scale);
}

}  // namespace Quillmont
