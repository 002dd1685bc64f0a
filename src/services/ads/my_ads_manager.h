#pragma once

#include "engine/core/event.h"
#include "foundation/singleton.h"

namespace Quillmont {

/// Times are seconds.
struct AdsData {
    static AdsData Load();

    bool BannerAutoShow = true;
    bool EnableAds = true;
    /// Until an interstitial may show: from the start, after an interstitial, and after a rewarded video.
    float InterstitialFirstTimer = 60;
    float InterstitialLoopTimer = 40;
    float InterstitialAfterRewardTimer = 30;
    /// When the timer ends, an interstitial shows by itself after an alert.
    bool InterstitialAutoShow = false;
    float AlertDelay = 5;
};

enum class AdsResult { None, Success, NotAvailable, Start, Fail, Watched, Canceled, Clicked };

/// Decides whether an advertisement may show now, and keeps the caller's callback until it has ended. It never talks
/// to the mediation service: an adapter answers its hooks and reports back.
class MyAdsManager : public Singleton<MyAdsManager> {
public:
    using Text = const std::string&;

    static inline RunStatic<Event<bool>> OnRewardedLoaded;
    static inline RunStatic<Event<>> OnBannerInitialized;
    /// The seconds until the interstitial.
    static inline RunStatic<Event<float>> AlertInterstitialShow;

    /// The adapter's hooks; the text is the placement.
    static inline RunStatic<Event<Text>> InterstitialShowAction;
    static inline RunStatic<Event<Text>> RewardedShowAction;
    static inline RunStatic<Event<>> BannerShowAction;
    static inline RunStatic<Event<>> BannerHideAction;

    Quillmont::AdsData AdsData;

    bool EnableAds() const { return AdsData.EnableAds; }
    bool AutoShow() const { return AdsData.EnableAds && AdsData.InterstitialAutoShow; }

    /// The callback runs exactly once: when the interstitial has ended, or at once if none may show.
    static void InterstitialShow(Action<> interstitialClosed, Text placeName, bool hasAlert = false);
    /// The callback runs exactly once, and is told whether the reward was earned.
    static void RewardedShow(Action<bool> rewardedClosed, Text placeName);
    static void BannerShow();
    static void BannerHide() { BannerHideAction->Raise(); }
    static bool IsInterstitialLoaded();
    static bool IsRewardedLoaded();

    /// Adds a listener, and tells all of them whether a rewarded video is ready.
    template <class OwnerPointer, class Method>
    static void RewardedEnable(const OwnerPointer& owner, Method rewardedAvailable) {
        OnRewardedLoaded->Add(owner, rewardedAvailable);
        OnRewardedLoaded->Raise(IsRewardedLoaded());
    }
    template <class OwnerPointer, class Method>
    static void RewardedDisable(const OwnerPointer& owner, Method rewardedAvailable) {
        OnRewardedLoaded->Remove(owner, rewardedAvailable);
    }

    /// The adapter's reports.
    static void InterstitialLoaded();
    static void InterstitialShowFeedback(bool isReady, Text mediatorName);
    void FailedToShow(Text errorCode);
    void InterstitialClosed(AdsResult result);
    static void RewardedLoaded(bool isLoaded);
    static void RewardedShowFeedback(bool isAvailable, Text mediatorName);
    static void RewardedClicked();
    static void RewardedReward();
    void RewardedClosed(bool wasAvailable);
    static void BannerInitialized();

private:
    static bool MayShow();

    void FirstFrame() override { RestartTimer(AdsData.InterstitialFirstTimer); }
    void RestartTimer(float delay);
    void EndInterstitial();
    Routine ShowInterstitial(bool hasAlert);
};

}  // namespace Quillmont
