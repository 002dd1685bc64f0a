#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Common {

/// From the weakest to the strongest.
enum class MyHapticTypes { LightImpact, Selection, Failure };

class Settings {
public:
    static constexpr const char* Vibration = "Vibration";

    static bool VibrationEnabled();
    static void SetVibrationEnabled(bool isEnabled);
};

class MyVibration {
public:
    /// Does nothing while the player has vibration off.
    static void Haptic(MyHapticTypes type);
};

/// Plays only the strongest request of each frame, so that simultaneous events never add up to a long buzz.
class VibrationHandler : public Component {
public:
    static VibrationHandler& Instance();

    void AddVibration(MyHapticTypes type);

private:
    void AfterFrame() override;

    std::optional<MyHapticTypes> _strongest;
};

}  // namespace Common
