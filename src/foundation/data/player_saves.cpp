/*
 * Keeps the gyroscooter's end time against the device's local clock and gives access to the shared
 * root of the saves.
 */
#include "foundation/data/player_saves.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/device/device.h"

namespace Gameplay {

void GyroscooterData::AddSeconds(int seconds) {
    // With an end at 12:00 and a clock at 12:10, adding 60 seconds gives 12:11.
    TimeEnd.SetValue(std::max(TimeEnd.Value(), Device::Current().LocalNow()) + TimeSpan::FromSeconds(seconds));
}

TimeSpan GyroscooterData::TimeLeft() const {
    return TimeEnd.Value() - Device::Current().LocalNow();
}

int GyroscooterData::SecondsLeft() const {
    // TimeLeft turns negative once the end has passed.
    return std::max(RoundToInt(TimeLeft().TotalSeconds()), 0);
}

void GyroscooterData::DebugSecondsLeft() const {
    Log::Info("SecondsLeft: " + std::to_string(SecondsLeft()));
}

PlayerSaves& PlayerSaves::I() {
    static RunStatic<PlayerSaves> saves;
    return *saves;
}

}  // namespace Gameplay
