/*
 * Translates between the manager's static hooks and a mediation service. A show request comes in
 * through a hook, ShowIfReady passes it on to the service, and the answer goes straight back as
 * feedback; the end of the show arrives later through the service's events. The hooks are attached
 * while the component is enabled, the service's events once, in Initialize.
 */
#include "services/ads/my_cas.h"

#include "services/ads/my_ads_manager.h"

namespace Quillmont {
namespace {

// Without a manager there is no show to end, so the report is dropped.
void CloseRewarded(bool wasShown) {
    if (MyAdsManager* manager = MyAdsManager::Instance()) manager->RewardedClosed(wasShown);
}

}  // namespace

void MyCAS::Enabled() {
    MyAdsManager::InterstitialShowAction->Add(this, &MyCAS::ShowInterstitial);
    MyAdsManager::RewardedShowAction->Add(this, &MyCAS::ShowRewardedVideo);
    MyAdsManager::BannerShowAction->Add(this, &MyCAS::ShowBanner);
    MyAdsManager::BannerHideAction->Add(this, &MyCAS::HideBanner);
}

void MyCAS::Disabled() {
    // The hooks are static and can outlive this component, so its listeners have to be taken off.
    MyAdsManager::InterstitialShowAction->RemoveAllOf(*this);
    MyAdsManager::RewardedShowAction->RemoveAllOf(*this);
    MyAdsManager::BannerShowAction->RemoveAllOf(*this);
    MyAdsManager::BannerHideAction->RemoveAllOf(*this);
}

void MyCAS::Initialize() {
    // A second pass would attach every listener twice, and one close would then end two shows.
    if (std::exchange(_initialized, true)) return;
    Log::Info("MyCAS Initialize");
    Service->OnBannerLoaded.Add(this, &MyAdsManager::BannerInitialized);
    ListenToInterstitials();
    ListenToRewardedVideos();
}

void MyCAS::ListenToInterstitials() {
    Service->Interstitial.OnLoaded.Add(this, &MyAdsManager::InterstitialLoaded);
    Service->Interstitial.OnFailedToShow.Add(this, [](const std::string& error) {
        if (MyAdsManager* manager = MyAdsManager::Instance()) manager->FailedToShow(error);
    });
    Service->Interstitial.OnClosed.Add(this, [] {
        if (MyAdsManager* manager = MyAdsManager::Instance()) manager->InterstitialClosed(AdsResult::None);
    });
}

void MyCAS::ListenToRewardedVideos() {
    Service->Rewarded.OnLoaded.Add(this, [] { MyAdsManager::RewardedLoaded(true); });
    Service->Rewarded.OnClicked.Add(this, &MyAdsManager::RewardedClicked);
    Service->Rewarded.OnCompleted.Add(this, &MyAdsManager::RewardedReward);
    Service->Rewarded.OnClosed.Add(this, [] { CloseRewarded(true); });
    Service->Rewarded.OnFailedToShow.Add(this, [](const std::string& error) {
        Log::Info("[MyAds] " + error);
        CloseRewarded(false);
    });
}

bool MyCAS::ShowIfReady(AdKind kind) {
    // Before Initialize the answer is false without touching the service, and the manager ends the
    // request as unavailable.
    const bool isReady = _initialized && Service->IsReady(kind);
    if (isReady) Service->Show(kind);
    return isReady;
}

void MyCAS::ShowInterstitial(const std::string& placement) {
    // The show is started before the feedback is sent. That order works because a service reports
    // the end only after Show has returned, so the manager hears of the start first.
    MyAdsManager::InterstitialShowFeedback(ShowIfReady(AdKind::Interstitial), placement);
}

void MyCAS::ShowRewardedVideo(const std::string& placement) {
    MyAdsManager::RewardedShowFeedback(ShowIfReady(AdKind::Rewarded), placement);
}

void MyCAS::ShowBanner() {
    if (!_initialized) return Log::Error("_bannerAdView == default");
    // Asked for on each show, which relies on LoadBanner tolerating repeats: BannerInitialized can
    // lead back here when the banner has just loaded.
    Service->LoadBanner();
    Service->SetBannerVisible(true);
}

void MyCAS::HideBanner() {
    if (_initialized) Service->SetBannerVisible(false);
}

}  // namespace Quillmont
