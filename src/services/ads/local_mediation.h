#pragma once

#include <array>
#include <optional>

#include "services/ads/full_screen_ad.h"
#include "services/ads/mediation_service.h"

namespace Quillmont {

/// The game's own advertising network: it shows posters for the attraction, and never goes online.
class LocalMediation : public MediationService {
public:
    Ref<FullScreenAd> InterstitialView;
    Ref<FullScreenAd> RewardedView;
    Ref<SceneObject> Banner;
    /// Real seconds, at the start and again after each show.
    float LoadDelay = 3;

    bool IsReady(AdKind kind) const override { return _isLoaded[IndexOf(kind)]; }
    void Show(AdKind kind) override;
    /// The one banner loads once, however often it is asked for.
    void LoadBanner() override;
    void SetBannerVisible(bool isVisible) override;

    /// What a real network does now and then: it withdraws an advertisement without a word and fetches another, or
    /// cannot play the one that it has.
    void Expire(AdKind kind) { Load(kind); }
    void FailNextShow(std::string error) { _nextFailure = std::move(error); }

private:
    static std::size_t IndexOf(AdKind kind) { return static_cast<std::size_t>(kind); }

    void Created() override;
    void FirstFrame() override;
    FullScreenAd& ViewOf(AdKind kind) const;
    void Connect(AdKind kind);
    void Load(AdKind kind);
    Routine Fetch(AdKind kind);
    Routine FetchBanner();
    Routine Fail(AdKind kind, std::string error);

    std::array<bool, 2> _isLoaded{};
    std::array<RoutineHandle, 2> _fetching;
    std::optional<std::string> _nextFailure;
    RoutineHandle _fetchingBanner;
    bool _isBannerLoaded = false;
    bool _isBannerWanted = false;
};

}  // namespace Quillmont
