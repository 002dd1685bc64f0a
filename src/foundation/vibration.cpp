/*
 * Gathers haptic requests during a frame and plays one after it. Haptic drops a request while the
 * stored setting is off, and otherwise hands it to a handler that is found or created on demand.
 */
#include "foundation/vibration.h"

#include <algorithm>

#include "engine/core/run_static.h"
#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "engine/scene/scenes.h"

namespace Common {
namespace {

HapticPreset PresetOf(MyHapticTypes type) {
    switch (type) {
        case MyHapticTypes::LightImpact: return HapticPreset::LightImpact;
        case MyHapticTypes::Selection: return HapticPreset::Selection;
        // Failure comes through here, and so would a newly added type until it has a case of its
        // own.
        default: return HapticPreset::Failure;
    }
}

}  // namespace

bool Settings::VibrationEnabled() {
    // Vibration counts as on until a choice has been stored.
    return Prefs().GetInt(Vibration, 1) == 1;
}

void Settings::SetVibrationEnabled(bool isEnabled) {
    Prefs().SetInt(Vibration, isEnabled);
}

void MyVibration::Haptic(MyHapticTypes type) {
    if (Settings::VibrationEnabled()) VibrationHandler::Instance().AddVibration(type);
}

VibrationHandler& VibrationHandler::Instance() {
    static RunStatic<Ref<VibrationHandler>> instance;
    // A handler already in the scene is preferred; only one created below is marked here to
    // survive loads.
    if (!*instance) *instance = Scenes::Find<VibrationHandler>();
    if (!*instance) {
        *instance = SceneObject::Create("[Vibration Handler]").Add<VibrationHandler>();
        Scenes::KeepAcrossLoads((*instance)->Object());
    }
    return **instance;
}

void VibrationHandler::AddVibration(MyHapticTypes type) {
    // Relies on the order of the enum: LightImpact followed by Failure leaves Failure, in either
    // order of arrival.
    _strongest = std::max(type, _strongest.value_or(type));
}

void VibrationHandler::AfterFrame() {
    if (const auto type = std::exchange(_strongest, std::nullopt)) Device::Current().PlayHaptic(PresetOf(*type));
}

}  // namespace Common
