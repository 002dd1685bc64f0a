/*
 * Gates advertisements and carries each show from request to callback. A request that passes the
 * checks stores its callback, marks a show as running and raises a hook; the adapter answers with
 * a feedback call and later reports the close or the failure. Each ending clears the running mark,
 * restarts the interstitial timer and hands control back to the caller. The state sits in one
 * static record, so the static methods can reach it without an instance.
 */
#include "services/ads/my_ads_manager.h"

#include <fmt/core.h>

#include "engine/assets/json.h"
#include "engine/device/device.h"
#include "services/analytics/my_analytics_manager.h"
#include "services/flag_text.h"

namespace Quillmont {
namespace {

// The state of the show in progress and of what is loaded. IsShowingAds is shared by both kinds,
// so an interstitial and a rewarded video exclude each other. IsTimerOver holds back interstitials
// only. GotReward and WasRewardedClicked collect reports during a video until RewardedClosed uses
// them up.
struct Showing {
    Action<> InterstitialClosed;
    Action<bool> RewardedClosed;
    std::string InterstitialPlaceName;
    std::string RewardedPlaceName;
    bool IsInterstitialLoaded = false;
    bool IsRewardedLoaded = false;
    bool IsShowingAds = false;
    bool IsTimerOver = false;
    bool GotReward = false;
    bool WasRewardedClicked = false;
};

RunStatic<Showing> ads;

void Report(const char* adType, const std::string& placement, const char* name, const char* result) {
    MyAnalyticsManager::AdsEvent(name, adType, placement, result, Device::Current().HasNetwork());
}

void ReportStart(const char* adType, const std::string& placement) {
    Report(adType, placement, "video_ads_available", "success");
    Report(adType, placement, "video_ads_started", "start");
}

}  // namespace

AdsData AdsData::Load() {
    const Json json = Json::Load("AdsData");
    const AdsData usual;
    // The values are matched to the fields by position, so a field that is moved or added in
    // AdsData needs the same change here.
    return {json["BannerAutoShow"].Or(usual.BannerAutoShow),
            json["EnableAds"].Or(usual.EnableAds),
            json["InterstitialFirstTimer"].Or(usual.InterstitialFirstTimer),
            json["InterstitialLoopTimer"].Or(usual.InterstitialLoopTimer),
            json["InterstitialAfterRewardTimer"].Or(usual.InterstitialAfterRewardTimer),
            json["InterstitialAutoShow"].Or(usual.InterstitialAutoShow),
            json["AlertDelay"].Or(usual.AlertDelay)};
}

bool MyAdsManager::IsInterstitialLoaded() {
    return ads->IsInterstitialLoaded;
}

bool MyAdsManager::IsRewardedLoaded() {
    return ads->IsRewardedLoaded;
}

bool MyAdsManager::MayShow() {
    return Instance() && Instance()->EnableAds() && !ads->IsShowingAds;
}

// Leaves one timer pending by stopping the earlier one. It does not clear IsTimerOver; the endings
// do that before they call it. ShowInterstitial runs as a routine of the same object, so a restart
// during the alert would cancel that show.
void MyAdsManager::RestartTimer(float delay) {
    const auto timeUp = [this] {
        ads->IsTimerOver = true;
        if (AdsData.InterstitialAutoShow) InterstitialShow({}, "default", true);
    };
    StopAllRoutines();
    After(Seconds(delay), {this, timeUp});
}

void MyAdsManager::InterstitialShow(Action<> interstitialClosed, Text placeName, bool hasAlert) {
    Log::Info(
        fmt::format("[MyAds] InterstitialShow isInterstitialLoaded - {}isShowingAds - {} interstitialTimerOver - {}",
                    FlagText(ads->IsInterstitialLoaded), FlagText(ads->IsShowingAds), FlagText(ads->IsTimerOver)));
    // MayShow comes first because it also proves that an instance exists, which the last line of
    // this method relies on. A refusal runs the new callback and leaves the stored one of a
    // running show alone.
    if (!MayShow() || !ads->IsInterstitialLoaded || !ads->IsTimerOver) return interstitialClosed();
    ads->InterstitialClosed = std::move(interstitialClosed);
    // Marked before the routine starts, so that no other show can slip in during the alert, 5
    // seconds by default.
    ads->IsShowingAds = true;
    ads->IsTimerOver = ads->IsInterstitialLoaded = false;
    ads->InterstitialPlaceName = placeName;
    Instance()->StartRoutine(Instance()->ShowInterstitial(hasAlert));
}

Routine MyAdsManager::ShowInterstitial(bool hasAlert) {
    // A copy, so that the hook and the analytics call name the same placement whatever the
    // listeners do. It is read from the shared record because a reference parameter could dangle
    // across the wait.
    const std::string placement = ads->InterstitialPlaceName;
    if (hasAlert) {
        AlertInterstitialShow->Raise(AdsData.AlertDelay);
        co_await RealSeconds(AdsData.AlertDelay);
    }
    InterstitialShowAction->Raise(placement);
    MyAnalyticsManager::InterstitialShow(placement);
}

void MyAdsManager::InterstitialLoaded() {
    Log::Info("[MyAds] InterstitialLoaded");
    ads->IsInterstitialLoaded = true;
}

void MyAdsManager::InterstitialShowFeedback(bool isReady, Text mediatorName) {
    Log::Info(fmt::format("[{}] InterstitialShowFeedback - isReady {}", mediatorName, FlagText(isReady)));
    // Copied first, because InterstitialClosed below runs the caller's callback before the last
    // report is sent.
    const std::string placement = ads->InterstitialPlaceName;
    if (isReady) {
        ReportStart("interstitial", placement);
        Report("interstitial", placement, "video_ads_watch", "watched");
        return;
    }
    if (Instance()) Instance()->InterstitialClosed(AdsResult::None);
    Report("interstitial", placement, "video_ads_available", "not_available");
}

// Frees the next show just as a close does, but sends no closing event to analytics.
void MyAdsManager::FailedToShow(Text errorCode) {
    Log::Info("[MyAds] " + errorCode);
    EndInterstitial();
}

void MyAdsManager::InterstitialClosed(AdsResult /*result*/) {
    Log::Info("[MyAds] InterstitialClosed");
    MyAnalyticsManager::InterstitialClosed(ads->InterstitialPlaceName);
    EndInterstitial();
}

// In both endings the callback comes last, because it may ask for the next advertisement.
void MyAdsManager::EndInterstitial() {
    ads->IsShowingAds = ads->IsTimerOver = false;
    RestartTimer(AdsData.InterstitialLoopTimer);
    // The slot is emptied before the call, so a callback that starts another show can store its
    // own without having it wiped afterwards.
    std::exchange(ads->InterstitialClosed, {})();
}

void MyAdsManager::RewardedLoaded(bool isLoaded) {
    Log::Info(fmt::format("[MyAds] RewardedLoaded() - {}", FlagText(isLoaded)));
    ads->IsRewardedLoaded = isLoaded;
    OnRewardedLoaded->Raise(isLoaded);
}

void MyAdsManager::RewardedShow(Action<bool> rewardedClosed, Text placeName) {
    Log::Info(fmt::format("[MyAds] RewardedShow isShowingAds = {} _isRewardedLoaded = {}", FlagText(ads->IsShowingAds),
                          FlagText(ads->IsRewardedLoaded)));
    if (!MayShow() || !ads->IsRewardedLoaded) return rewardedClosed(false);
    ads->RewardedClosed = std::move(rewardedClosed);
    Log::Info("[MyAds] RewardedShowAction(placeName = " + placeName + ")");
    ads->IsShowingAds = true;
    // The old timer may still run out during the video and set this again, which is why
    // RewardedClosed clears it once more.
    ads->IsTimerOver = false;
    // Tells the listeners that no video is ready now. IsShowingAds is already set, so a listener
    // that asks for a show at this point is refused.
    RewardedLoaded(false);
    ads->RewardedPlaceName = placeName;
    RewardedShowAction->Raise(placeName);
    MyAnalyticsManager::RewardedShow(placeName);
}

void MyAdsManager::RewardedShowFeedback(bool isAvailable, Text mediatorName) {
    Log::Info(fmt::format("[{}] RewardedShowFeedback - isReady {}", mediatorName, FlagText(isAvailable)));
    const std::string placement = ads->RewardedPlaceName;
    if (isAvailable) return ReportStart("rewarded", placement);
    // Ends the show with wasAvailable false, so no watch result is reported and the callback gets
    // false unless a reward was already recorded.
    if (Instance()) Instance()->RewardedClosed(false);
    Report("rewarded", placement, "video_ads_available", "not_available");
}

void MyAdsManager::RewardedClicked() {
    ads->WasRewardedClicked = true;
}

void MyAdsManager::RewardedReward() {
    ads->GotReward = true;
}

void MyAdsManager::RewardedClosed(bool wasAvailable) {
    Log::Info("[MyAds] RewardedClosed");
    const bool gotReward = std::exchange(ads->GotReward, false);
    // A click outranks a reward in the report only: a video both clicked and watched is reported
    // as "clicked", while the callback still receives true. Both marks are taken and reset
    // together, so nothing carries over to the next video.
    const char* result = std::exchange(ads->WasRewardedClicked, false) ? "clicked" : gotReward ? "watched" : "canceled";
    if (wasAvailable) Report("rewarded", ads->RewardedPlaceName, "video_ads_watch", result);
    MyAnalyticsManager::RewardedClosed(ads->RewardedPlaceName, gotReward);
    ads->IsShowingAds = ads->IsTimerOver = false;
    RestartTimer(AdsData.InterstitialAfterRewardTimer);
    std::exchange(ads->RewardedClosed, {})(gotReward);
}

void MyAdsManager::BannerShow() {
    Log::Info("BannerShow");
    BannerShowAction->Raise();
}

void MyAdsManager::BannerInitialized() {
    Log::Info("BannerInitialized");
    if (Instance() && Instance()->AdsData.BannerAutoShow) BannerShow();
    OnBannerInitialized->Raise();
}

}  // namespace Quillmont
