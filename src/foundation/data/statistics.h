#pragma once

#include <string>

#include "engine/device/date_time.h"
#include "foundation/namespaces.h"

namespace Common {

/// Counters kept straight in the store. Every write is flushed at once.
class Statistics {
public:
    /// Counts from 1.
    static int PlayerLevel();
    static void SetPlayerLevel(int level);
    static int CurrentLevelIndex();
    static void SetCurrentLevelIndex(int index);
    static bool AllLevelsCompleted();
    static void SetAllLevelsCompleted(bool areCompleted);
    /// Seconds of riding.
    static float GyroscooterTimeLeft();
    static void SetGyroscooterTimeLeft(float seconds);
    static float BicycleTimeLeft();
    static void SetBicycleTimeLeft(float seconds);
};

class GameUtils {
public:
    /// To the second, with no shift of time zone. Nothing is flushed.
    static void SetDateTime(const std::string& key, DateTime value);
    static DateTime GetDateTime(const std::string& key, DateTime defaultValue);
};

}  // namespace Common
