/*
 * Loads the build settings into storage that the static getters share, applies the frame rate and
 * sleep setting, and keeps one object across scene loads. Until `MyBuildSettings::Created` has
 * run, the getters see default settings.
 */
#include "services/settings/my_build_settings.h"

#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "services/settings/settings_data.h"

namespace Quillmont {
namespace {

constexpr int FrameRate = 60;

RunStatic<SettingsData> settings;
RunStatic<Ref<PersistAcrossScenes>> survivor;

}  // namespace

void MyBuildSettings::Created() {
    try {
        *settings = SettingsJson::Load();
    } catch (const AssetError& error) {
        // A throwing load never reaches the assignment, so the settings keep their previous values
        // and the game carries on.
        Log::Error(error.what());
    }
}

bool MyBuildSettings::DevPanel() {
    return settings->DevPanel;
}

bool MyBuildSettings::SendTutorialEventsToTxt() {
    return settings->SendTutorialEventsToTXT;
}

bool MyBuildSettings::Policies() {
    return settings->Policies;
}

bool MyBuildSettings::RateUs() {
    return settings->RateUs;
}

QualitySettingsData QualitySettingsData::Load() {
    return {Json::Load("QualitySettingsData")["NeverSleep"].Or(false)};
}

void MyProjectQuality::FirstFrame() {
    Time::SetTargetFrameRate(FrameRate);
    Log::Info("SystemInfo.deviceModel = " + Device::Current().Application().DeviceModel);
    // The setting can only switch sleep prevention on; when it is false, the device is left as it
    // was.
    if (QualitySettingsData.NeverSleep) Device::Current().SetNeverSleep(true);
}

void PersistAcrossScenes::Created() {
    // The first object wins; a later copy destroys itself before it is registered to be kept.
    if (*survivor) return Object().Destroy();
    *survivor = this;
    Scenes::KeepAcrossLoads(Object());
}

}  // namespace Quillmont
