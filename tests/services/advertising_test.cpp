/*
 * Tests the advertising service through the manager's calls and through taps on the screen, as a
 * player would meet it. Most tests start the service, wait for it to load, ask for an
 * advertisement and then compare the collected answers, the count of closings and the reported
 * events. The fixture only adds to its answers, so a test that asks several times sees them all in
 * order unless it clears them.
 */
#include "content/services/advertising.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "services/ads/alert_views.h"
#include "services/ads/banner.h"
#include "services/ads/my_cas.h"
#include "support/reported_events.h"
#include "support/run_test.h"

namespace Content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdvertisingTest : public Testing::RunTest {
protected:
    /// With the default timers, played until everything has loaded.
    void Start(const AdsData& settings = {}) {
        // The service is added to an inactive object that is switched on last, so the settings are
        // in place before anything runs.
        SceneObject& scene = Inactive();
        Service = AddAdvertising(scene, settings);
        scene.SetActive(true);
        Play(Service->LoadDelay + 0.2);
    }

    void AskForRewarded() {
        // Every answer is kept, so a video that pays twice shows up as an extra element.
        MyAdsManager::RewardedShow({this, [this](bool isEarned) { Answers.push_back(isEarned); }}, "money_reward");
    }
    void AskForInterstitial() {
        MyAdsManager::InterstitialShow({this, [this] { ++Closings; }}, "Restart");
    }
    void CloseAd() { TapOn("Close advertisement"); }
    static std::vector<std::string> Funnel() { return Testing::ReportedEvents("video_ads", {"result"}); }

    template <class View>
    static Ref<View> Place(const Template& alert) {
        return alert.Instantiate().GetInChildren<View>();
    }

    Ref<LocalMediation> Service;
    std::vector<bool> Answers;
    int Closings = 0;
};

TEST_F(AdvertisingTest, ARewardedVideoPaysOnceAndOnlyWhenWatchedToTheEnd) {
    // The cases close in on the moment when a reward is earned: 4.8 seconds are too few and 5.1
    // are enough. A click changes the reported result but not the payment, as the case of 1 second
    // shows.
    const struct {
        double Watched;
        bool IsClicked;
        bool Pays;
        const char* Result;
    } cases[] = {
        {5.1, false, true, "watched"}, {0.1, false, false, "canceled"}, {4.8, false, false, "canceled"},
        {5.1, true, true, "clicked"},  {1, true, false, "clicked"},     {30, false, true, "watched"},
    };
    Start();
    for (const auto& viewing : cases) {
        SCOPED_TRACE(viewing.Watched);
        Answers.clear();
        AskForRewarded();
        const double gameTime = Time::Now();
        Play(viewing.Watched);
        if (viewing.IsClicked) TapOn("Poster");
        // The game's clock must stand still for as long as the video is open.
        EXPECT_EQ(Time::Now(), gameTime);
        EXPECT_THAT(Answers, IsEmpty());

        // A double tap within one frame.
        const Vec2 close = Service->RewardedView->CloseButton->Object().Position();
        Pointer::Press(close);
        Pointer::Release();
        TapAt(close);
        // Gives a wrong second answer time to arrive, and the next case needs a loaded video
        // again.
        Play(6);
        EXPECT_THAT(Answers, ElementsAre(viewing.Pays));
        EXPECT_EQ(Funnel().back(), std::string("video_ads_watch ") + viewing.Result);
        EXPECT_FALSE(Run::Current().IsPaused());
    }
}

TEST_F(AdvertisingTest, AVideoThatIsGoneOrFailsEarnsNothingAndBlocksNothing) {
    Start();
    Service->Expire(AdKind::Rewarded);
    AskForRewarded();
    // A missing video reports only that it was not available, with no start and no end.
    EXPECT_THAT(Funnel(), ElementsAre("video_ads_available not_available"));

    ASSERT_TRUE(PlayUntil([] { return MyAdsManager::IsRewardedLoaded(); }));
    Service->FailNextShow("no codec");
    AskForRewarded();
    ASSERT_TRUE(PlayUntil([] { return MyAdsManager::IsRewardedLoaded(); }));

    AskForRewarded();
    Play(5.1);
    CloseAd();
    // One answer for each request: the expired video, the failed one, and the one watched to its
    // end.
    EXPECT_THAT(Answers, ElementsAre(false, false, true));
}

TEST_F(AdvertisingTest, InterstitialsKeepTheirDistance) {
    Start();
    const auto expectRefusedFor = [&](double seconds) {
        // Asks half a second before the wait is over, then plays on to half a second after it, so
        // an `expectShown` that follows runs just past the limit.
        Play(seconds - 0.5);
        Closings = 0;
        AskForInterstitial();
        // A refused caller is still called back, and at once.
        EXPECT_EQ(Closings, 1);
        Play(1);
    };
    const auto expectShown = [&] {
        Closings = 0;
        AskForInterstitial();
        // The close button is tapped too early at 1.8 seconds and must do nothing; at 2.1 seconds
        // it works.
        Play(1.8);
        TapAt(Service->InterstitialView->CloseButton->Object().Position());
        EXPECT_EQ(Closings, 0);
        Play(0.3);
        CloseAd();
        EXPECT_EQ(Closings, 1);
    };

    // Counted from the start of the run: refused at 59.5 seconds, shown at 60.5.
    expectRefusedFor(60 - Time::Now());
    expectShown();
    EXPECT_THAT(Funnel(),
                ElementsAre("video_ads_available success", "video_ads_started start", "video_ads_watch watched"));
    expectRefusedFor(40);
    AskForRewarded();
    CloseAd();
    // The rewarded video brings a wait of its own: an interstitial is refused 29.5 seconds after
    // it and shown at 30.5.
    expectRefusedFor(30);
    expectShown();
}

TEST_F(AdvertisingTest, AnInterstitialThatIsGoneOrFailsLetsItsCallerGoOn) {
    Start({.InterstitialFirstTimer = 1, .InterstitialLoopTimer = 1});
    Service->Expire(AdKind::Interstitial);
    AskForInterstitial();
    EXPECT_EQ(Closings, 1);
    Play(4);
    Service->FailNextShow("no codec");
    AskForInterstitial();
    Play(4);
    // One closing for the expired advertisement and one for the failed show, so the caller is
    // never left waiting.
    EXPECT_EQ(Closings, 2);
    AskForInterstitial();
    EXPECT_TRUE(Service->InterstitialView->IsShowing());
}

TEST_F(AdvertisingTest, ACallbackMayAskForTheNextAdvertisement) {
    Start({.InterstitialFirstTimer = 1});
    MyAdsManager::InterstitialShow({this, [this] { AskForRewarded(); }}, "Next Level");
    Play(2.1);
    CloseAd();
    // Closing the first advertisement must not lift the pause that the second one, opened from its
    // callback, still needs.
    EXPECT_TRUE(Run::Current().IsPaused());
    Play(5.1);
    CloseAd();
    EXPECT_THAT(Answers, ElementsAre(true));
    EXPECT_FALSE(Run::Current().IsPaused());
}

TEST_F(AdvertisingTest, NothingShowsBeforeTheAdapterIsInitialisedOrWhileAdvertisingIsOff) {
    SceneObject& scene = Inactive();
    AddAdvertising(scene, {});
    scene.SetActive(true);
    // Claims a loaded video although no time has been played, so the request that follows meets a
    // service that has not started up.
    MyAdsManager::RewardedLoaded(true);
    AskForRewarded();
    MyAdsManager::BannerShow();
    EXPECT_THAT(TakeErrors(), ElementsAre("_bannerAdView == default"));

    RestartRun();
    Start({.EnableAds = false, .InterstitialFirstTimer = 1});
    AskForRewarded();
    AskForInterstitial();
    // One refusal from before the restart and one from after it.
    EXPECT_THAT(Answers, ElementsAre(false, false));
    EXPECT_EQ(Closings, 1);
}

TEST_F(AdvertisingTest, TheAdapterIsHookedUpOnceHoweverOftenItIsStarted) {
    Start();
    MyCAS& adapter = *Scenes::Find<MyCAS>();
    // Starting again, directly or by switching off and on, must not subscribe twice, or each event
    // below would be reported double.
    adapter.Initialize();
    adapter.SetEnabled(false);
    adapter.SetEnabled(true);
    AskForRewarded();
    CloseAd();
    EXPECT_THAT(Funnel(),
                ElementsAre("video_ads_available success", "video_ads_started start", "video_ads_watch canceled"));
}

TEST_F(AdvertisingTest, TheBannerLoadsOnceAndTakesNoTouches) {
    Start();
    Play(20);
    EXPECT_EQ(std::ranges::count(Logged.Infos, "BannerInitialized"), 1);
    EXPECT_TRUE(Service->Banner->IsActiveInHierarchy());
    EXPECT_EQ(Scenes::Find<BannerSubstrate>()->CanvasGroup->Alpha, 1);
    // Nothing of the interface is hit at the banner's position, so touches there go through to
    // what lies beneath.
    EXPECT_FALSE(Pointer::UiAt(Service->Banner->Position()));
    MyAdsManager::BannerHide();
    EXPECT_FALSE(Service->Banner->IsActiveInHierarchy());
}

TEST_F(AdvertisingTest, TheBannerTimerTellsOnlyOfProbesThatSucceedAndKeepsGoing) {
    auto& timer = SceneObject::Create("Timer").Add<BannerTimer>();
    timer.Timer = 2;
    int ticks = 0;
    timer.OnFiveMinutesCompleteEvent.Add(this, [&] { ++ticks; });
    timer.StartTimer();
    // A second start must not run a second timer. In 7 seconds one timer of 2 seconds probes at
    // about 2, 4 and 6; the first falls in the offline time, which leaves two ticks.
    timer.StartTimer();
    Machine.IsOnline = false;
    Play(3);
    Machine.IsOnline = true;
    Play(4);
    EXPECT_EQ(ticks, 2);
}

TEST_F(AdvertisingTest, TheAlertsCountDownToAnInterstitialThatComesByItself) {
    const auto continuous = Place<InterstitialAdsContinuousAlertView>(ContinuousAlert());
    const auto filling = Place<InterstitialFillingAlertView>(FillingAlert());
    // A delay above one minute shows both formats: plain seconds in one alert, minutes and seconds
    // in the other.
    Start({.InterstitialFirstTimer = 4, .InterstitialAutoShow = true, .AlertDelay = 65});
    ASSERT_TRUE(PlayUntil([&] { return continuous->CanvasGroup->Alpha == 1; }));
    EXPECT_EQ(continuous->TimeToAdLabel->Text, "65 sec to AD");
    EXPECT_EQ(filling->TimeToAdLabel->Text, "1:05");
    AskForRewarded();
    EXPECT_THAT(Answers, ElementsAre(false));

    // 65 less 6.5 leaves 58.5 seconds, which the label rounds up to 0:59. Another 58.6 seconds
    // bring the total to 65.1, just past the end.
    Play(6.5);
    EXPECT_EQ(filling->TimeToAdLabel->Text, "0:59");
    Play(58.6);
    EXPECT_TRUE(Service->InterstitialView->IsShowing());
    EXPECT_EQ(continuous->CanvasGroup->Alpha + filling->CanvasGroup->Alpha, 0);
}

TEST_F(AdvertisingTest, ThePausingAlertAlwaysGivesTheTimeScaleBack) {
    const auto view = Place<InterstitialAdsDiscontinuousAlertView>(PausingAlert());
    // A scale other than 1 shows that the earlier value comes back, not merely the usual one.
    Time::SetScale(2);
    view->ShowAlert(5);
    Play(3);
    // Asking again after 3 seconds starts the 5 seconds over, so the game is still held 4 seconds
    // later and free after 5.1. The second call finds the scale at 0 and must not take that for
    // the value to restore.
    view->ShowAlert(5);
    EXPECT_EQ(view->ProgressBar->FillAmount, 0);
    Play(4);
    EXPECT_EQ(Time::Scale(), 0);
    Play(1.1);
    EXPECT_EQ(Time::Scale(), 2);

    view->ShowAlert(5);
    // Destroying the alert halfway has to give the scale back as well, or the game would stay
    // frozen.
    view->Object().DestroyImmediate();
    EXPECT_EQ(Time::Scale(), 2);
}

}  // namespace
}  // namespace Content
