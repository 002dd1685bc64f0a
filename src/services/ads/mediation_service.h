#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Quillmont {

enum class AdKind { Interstitial, Rewarded };

/// Where advertisements come from. Every show of one that was ready ends in exactly one `OnClosed` or
/// `OnFailedToShow`, and never before `Show` has returned.
class MediationService : public Component {
public:
    struct AdEvents {
        Event<> OnLoaded;
        Event<const std::string&> OnFailedToShow;
        Event<> OnClicked;
        /// Watched for long enough to earn a reward.
        Event<> OnCompleted;
        Event<> OnClosed;
    };

    /// Nothing loads before this.
    Event<> OnStarted;
    Event<> OnBannerLoaded;
    AdEvents Interstitial;
    AdEvents Rewarded;

    AdEvents& EventsOf(AdKind kind) { return kind == AdKind::Rewarded ? Rewarded : Interstitial; }

    virtual bool IsReady(AdKind kind) const = 0;
    virtual void Show(AdKind kind) = 0;
    virtual void LoadBanner() = 0;
    virtual void SetBannerVisible(bool isVisible) = 0;
};

}  // namespace Quillmont
