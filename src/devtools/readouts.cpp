/*
 * Readouts for developers: a sampled frame rate, the version of a debug build, and a counter whose
 * visibility is also written to the preferences.
 */
#include "devtools/readouts.h"

#include "engine/core/time.h"
#include "engine/debug/debug_layer.h"
#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "engine/scene/scene_object.h"

namespace Utils {
namespace {

constexpr float MeasuringPeriod = 0.1f;

}  // namespace

void Fps::Enabled() {
    RestartRoutine(_measuring, Measure());
    DebugLayer::OnDraw().Add(this, [this] { DebugLayer::TextAt({5, 40}, static_cast<float>(FontSize), Text()); });
}

void Fps::Disabled() {
    DebugLayer::OnDraw().RemoveAllOf(*this);
}

Routine Fps::Measure() {
    while (true) {
        // Samples a single frame, not an average: 0.02 seconds gives 50. A delta of 0 keeps the
        // last value and avoids the division.
        if (Time::RealDelta() > 0) _count = 1 / Time::RealDelta();
        co_await Seconds(MeasuringPeriod);
    }
}

std::string Fps::Text() const {
    return "FPS: " + std::to_string(RoundToInt(_count));
}

void VersionShower::Created() {
    const ApplicationInfo application = Device::Current().Application();
    // Outside debug builds the whole object goes, not just its text.
    if (!application.IsDebugBuild) return Object().Destroy();
    VersionText->Text = '[' + application.Version + ']';
}

}  // namespace Utils

namespace Common {

void FpsCounter::SetActiveFpsCounter(bool isShown) {
    Prefs().SetInt(ShowFpsCounterKey, isShown ? 1 : 0);
    _isShow = isShown;
    Readout->SetActive(isShown);
}

}  // namespace Common
