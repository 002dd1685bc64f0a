#pragma once

#include "services/ads/my_ads_manager.h"
#include "services/prompts/policies.h"
#include "services/prompts/rate_us.h"
#include "services/settings/build_settings_data.h"
#include "services/settings/my_build_settings.h"

namespace Quillmont {

/// The settings of all the publisher's services in one place.
struct IntegrationData {
    /// Throws `AssetError` when an asset is faulty. The build settings are left at their defaults: a fault in that
    /// file does not stop the game, and `MyBuildSettings` reports it.
    static IntegrationData Load() {
        return {.AdsData = AdsData::Load(),
                .RateUsData = RateUsData::Load(),
                .PrivacyPolicyData = PrivacyPolicyData::Load(),
                .QualitySettingsData = QualitySettingsData::Load()};
    }

    Quillmont::BuildSettingsData BuildSettingsData;
    Quillmont::AdsData AdsData;
    Quillmont::RateUsData RateUsData;
    Quillmont::PrivacyPolicyData PrivacyPolicyData;
    Quillmont::QualitySettingsData QualitySettingsData;
};

}  // namespace Quillmont
