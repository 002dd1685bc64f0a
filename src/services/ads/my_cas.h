#pragma once

#include "services/ads/mediation_service.h"

namespace Quillmont {

/// Connects the advertising manager's hooks to a mediation service, and the service's news back to the manager.
class MyCAS : public Component {
public:
    Ref<MediationService> Service;

    /// For when the service has started; until then nothing is ready. Later calls do nothing.
    void Initialize();
    void ShowInterstitial(const std::string& placement);
    void ShowRewardedVideo(const std::string& placement);
    void ShowBanner();
    void HideBanner();

private:
    void Enabled() override;
    void Disabled() override;
    void ListenToInterstitials();
    void ListenToRewardedVideos();
    bool ShowIfReady(AdKind kind);

    bool _initialized = false;
};

}  // namespace Quillmont
