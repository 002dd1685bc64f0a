/*
 * Reads and writes single counters and dates under fixed or given keys, with no copy in memory.
 * The setters of Statistics go through WriteThrough, while GameUtils only sets the value and
 * leaves the flush to others.
 */
#include "foundation/data/statistics.h"

#include "engine/device/key_value_store.h"
#include "foundation/data/date_text.h"

namespace Common {
namespace {

constexpr const char* PlayerLevelKey = "Level";
constexpr const char* CurrentLevelNumberKey = "CurrentLevelNumber";
constexpr const char* AllLevelsCompletedKey = "AllLevelsCompleted";
// Apart from GyroscooterTimeEnd, the key under which GyroscooterData keeps a date.
constexpr const char* GyroscooterTimeLeftKey = "GyroscooterTimeLeft";
constexpr const char* BicycleTimeLeftKey = "BicycleTimeLeft";

// The flush covers the whole store, so it also saves what others have written and not yet flushed.
void WriteThrough(const char* key, KeyValueStore::Value value) {
    Prefs().Set(key, std::move(value));
    Prefs().Flush();
}

}  // namespace

int Statistics::PlayerLevel() {
    // A player with nothing saved is at level 1.
    return Prefs().GetInt(PlayerLevelKey, 1);
}

void Statistics::SetPlayerLevel(int level) {
    WriteThrough(PlayerLevelKey, level);
}

int Statistics::CurrentLevelIndex() {
    return Prefs().GetInt(CurrentLevelNumberKey);
}

void Statistics::SetCurrentLevelIndex(int index) {
    WriteThrough(CurrentLevelNumberKey, index);
}

bool Statistics::AllLevelsCompleted() {
    return Prefs().GetInt(AllLevelsCompletedKey) == 1;
}

void Statistics::SetAllLevelsCompleted(bool areCompleted) {
    // Becomes 1 or 0, to match the getter, which takes only 1 as true.
    WriteThrough(AllLevelsCompletedKey, int{areCompleted});
}

float Statistics::GyroscooterTimeLeft() {
    return Prefs().GetFloat(GyroscooterTimeLeftKey);
}

void Statistics::SetGyroscooterTimeLeft(float seconds) {
    WriteThrough(GyroscooterTimeLeftKey, seconds);
}

float Statistics::BicycleTimeLeft() {
    return Prefs().GetFloat(BicycleTimeLeftKey);
}

void Statistics::SetBicycleTimeLeft(float seconds) {
    WriteThrough(BicycleTimeLeftKey, seconds);
}

void GameUtils::SetDateTime(const std::string& key, DateTime value) {
    // This format differs from the colon texts of DatePersistentProperty, so a key must be written
    // and read by the same one of the two.
    Prefs().SetString(key, DateText::Sortable(value));
}

DateTime GameUtils::GetDateTime(const std::string& key, DateTime defaultValue) {
    // Text that does not parse gives the default.
    return DateText::FromSortable(Prefs().GetString(key)).value_or(defaultValue);
}

}  // namespace Common
