/*
 * Imitates an advertising network with timers: after LoadDelay an advertisement counts as loaded,
 * and Show uses it up. When a show closes or fails, the next load starts before the listeners are
 * told. The flags and routines of the two full-screen kinds are indexed by AdKind; the banner has
 * its own.
 */
#include "services/ads/local_mediation.h"

namespace Quillmont {
namespace {

constexpr AdKind Kinds[] = {AdKind::Interstitial, AdKind::Rewarded};

}  // namespace

void LocalMediation::Created() {
    SetBannerVisible(false);
    for (const AdKind kind : Kinds) Connect(kind);
}

void LocalMediation::FirstFrame() {
    // Raised before the loads, so that listeners can attach in time for the first OnLoaded.
    OnStarted();
    for (const AdKind kind : Kinds) Load(kind);
    LoadBanner();
}

FullScreenAd& LocalMediation::ViewOf(AdKind kind) const {
    return kind == AdKind::Rewarded ? *RewardedView : *InterstitialView;
}

void LocalMediation::Connect(AdKind kind) {
    FullScreenAd& view = ViewOf(kind);
    view.OnClicked.Add(this, [this, kind] { EventsOf(kind).OnClicked(); });
    view.OnCompleted.Add(this, [this, kind] { EventsOf(kind).OnCompleted(); });
    view.OnClosed.Add(this, [this, kind] {
        Load(kind);
        EventsOf(kind).OnClosed();
    });
}

void LocalMediation::Load(AdKind kind) {
    _isLoaded[IndexOf(kind)] = false;
    RestartRoutine(_fetching[IndexOf(kind)], Fetch(kind));
}

Routine LocalMediation::Fetch(AdKind kind) {
    co_await RealSeconds(LoadDelay);
    _isLoaded[IndexOf(kind)] = true;
    EventsOf(kind).OnLoaded();
}

void LocalMediation::Show(AdKind kind) {
    if (!std::exchange(_isLoaded[IndexOf(kind)], false)) return;
    // An armed failure waits for a loaded advertisement; a show that was not ready has returned
    // above and leaves it armed.
    if (const auto failure = std::exchange(_nextFailure, std::nullopt)) {
        StartRoutine(Fail(kind, *failure));
    } else {
        ViewOf(kind).Show();
    }
}

Routine LocalMediation::Fail(AdKind kind, std::string error) {
    // The wait puts the failure after the return of Show, as MediationService promises.
    co_await RealSeconds(0);
    Load(kind);
    EventsOf(kind).OnFailedToShow(error);
}

void LocalMediation::LoadBanner() {
    if (!_isBannerLoaded && !_fetchingBanner.IsRunning()) _fetchingBanner = StartRoutine(FetchBanner());
}

Routine LocalMediation::FetchBanner() {
    co_await RealSeconds(LoadDelay);
    // Set before OnBannerLoaded, whose listeners may ask for the banner again; LoadBanner then has
    // nothing to fetch.
    _isBannerLoaded = true;
    SetBannerVisible(_isBannerWanted);
    OnBannerLoaded();
}

void LocalMediation::SetBannerVisible(bool isVisible) {
    _isBannerWanted = isVisible;
    Banner->SetActive(isVisible && _isBannerLoaded);
}

}  // namespace Quillmont
