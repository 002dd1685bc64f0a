/*
 * Shows the banner's backing once the banner is initialized, and runs an endless timer whose event
 * fires only after a successful web probe.
 */
#include "services/ads/banner.h"

#include "engine/device/device.h"
#include "foundation/helpers/canvas_group_extension.h"
#include "services/ads/my_ads_manager.h"

namespace Quillmont {

void BannerSubstrate::Created() {
    CanvasGroupExtension::Hide(*CanvasGroup);
    MyAdsManager::OnBannerInitialized->Add(this, [this] { CanvasGroupExtension::Show(*CanvasGroup); });
}

Routine BannerTimer::Cycle() {
    while (true) {
        co_await Seconds(Timer);
        const std::unique_ptr<WebProbe> probe = Device::Current().Probe(ProbeAddress);
        WebProbe::Result result = probe->Poll();
        // Polling once a frame lets the game run on meanwhile. After a failed probe the next
        // attempt waits another full Timer.
        for (; result == WebProbe::Result::Pending; result = probe->Poll()) co_await NextFrame();
        if (result == WebProbe::Result::Succeeded) OnFiveMinutesCompleteEvent();
    }
}

}  // namespace Quillmont
