/*
 * Turns game events into analytics reports. LevelStart updates the level record and the stored
 * counters, raises OnLevelStart and sends the start; LevelWin and LevelFailed go through
 * ReportFinish, which reuses that record, so a start has to come before its finish.
 * LevelLengthTimer listens to the same two events and supplies the duration. Most reports go to
 * MyAppMetrica, while advertisement shows and level outcomes also reach MyTolvane.
 */
#include "services/analytics/my_analytics_manager.h"

#include <limits>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/device/key_value_store.h"
#include "foundation/helpers/helper.h"
#include "services/analytics/my_app_metrica.h"
#include "services/analytics/my_tolvane.h"
#include "services/flag_text.h"

namespace Quillmont {
namespace {

constexpr const char* SessionCounterKey = "Analytics_SessionCounter";
constexpr const char* LevelStartsKey = "Analytics_TotalLevelStartCounter";
constexpr const char* LevelNumberKey = "Analytics_LevelIncrementalNumber";
constexpr const char* PreviousLevelKey = "Analytics_LevelPreviousNumber";

// The level being played, together with the counters read from storage. It is filled by LevelStart
// and stays unchanged until the next start, apart from the restart mark and the settings for
// unique levels and randomizing.
struct Levels {
    /// What a level's start and finish both begin with.
    EventParams Describe() const {
        return {{"level_number", Number},   {"level_name", Name}, {"level_count", Starts},
                {"level_diff", Difficulty}, {"level_loop", Loop}, {"level_random", IsRandom}};
    }

    bool IsLoaded = false;
    int Starts = 1;
    // Until a real count is set, this keeps the loop at 1 for any level number below it and
    // IsRandom false.
    int UniqueCount = std::numeric_limits<int>::max();
    int Number = 0;
    int Loop = 0;
    std::string Name;
    std::string PreviousName;
    std::string Difficulty;
    std::string Type;
    bool HasRandomizer = true;
    bool IsRandom = false;
    bool IsRestart = false;
};

RunStatic<Levels> levels;

// Raises the counter in memory and in storage together, so the two cannot drift apart. At the
// largest int it stays there instead of wrapping.
void CountUp(int& counter, const char* key) {
    Prefs().SetInt(key, counter = SaturatingSum(counter, 1));
}

void ReportFinish(const std::string& result, int progress) {
    // Raised before the report is built, so the timer has stopped and its value is final when it
    // is read below.
    MyAnalyticsManager::OnLevelFinish->Raise();
    EventParams params = levels->Describe();
    params.insert(
        params.end(),
        {{"result", result}, {"time", *LevelLengthTimer::Value}, {"progress", progress}, {"level_type", levels->Type}});
    MyAppMetrica::SendReportEvent("level_finish", params);
}

}  // namespace

void MyAnalyticsManager::Created() {
    // The record is shared, so a component created later must neither reload it nor count the
    // session again.
    if (std::exchange(levels->IsLoaded, true)) return;
    levels->Number = Prefs().GetInt(LevelNumberKey);
    levels->Starts = Prefs().GetInt(LevelStartsKey);
    levels->PreviousName = Prefs().GetString(PreviousLevelKey);
    int sessions = Prefs().GetInt(SessionCounterKey);
    CountUp(sessions, SessionCounterKey);
}

void MyAnalyticsManager::SetUniqueLevelsCount(int count) {
    levels->UniqueCount = count;
}

void MyAnalyticsManager::SetLevelsRandomizer(bool isOn) {
    levels->HasRandomizer = isOn;
}

void MyAnalyticsManager::LevelStart(Text levelRealName, Text levelType, Text levelDiff) {
    Levels& level = *levels;
    level.Name = levelRealName;
    level.Type = levelType;
    level.Difficulty = levelDiff;
    CountUp(level.Starts, LevelStartsKey);
    // The level number rises only when the name differs from the last one started, even across
    // sessions. Playing A, A, B adds 1 to the number for each change of name, but 3 to Starts.
    if (level.PreviousName != level.Name) {
        Prefs().SetString(PreviousLevelKey, level.PreviousName = level.Name);
        CountUp(level.Number, LevelNumberKey);
    }
    // Whole passes through the unique levels, counted from 1: with 10 unique levels, number 25
    // gives 25 / 10 = 2, so loop 3. A count of zero or less skips the division and gives loop 1.
    level.Loop = SaturatingSum(level.UniqueCount > 0 ? level.Number / level.UniqueCount : 0, 1);
    level.IsRandom = level.HasRandomizer && level.Number > level.UniqueCount;
    Engine::Log::Info(
        fmt::format("Analytics - LevelStart: currentLevel: {} levelName: {} totalLevelsPlayed: {} levelLoop: {} "
                    "levelDiff: {} levelRandom: {}",
                    level.Number, level.Name, level.Starts, level.Loop, level.Difficulty, FlagText(level.IsRandom)));
    // Restarts the level timer before the start is reported.
    OnLevelStart->Raise();
    EventParams params = level.Describe();
    params.emplace_back("level_type", level.Type);
    MyAppMetrica::SendReportEvent("level_start", params);
    // The restart mark is used up here, so it covers a single start.
    if (std::exchange(level.IsRestart, false)) level.IsRandom = false;
}

void MyAnalyticsManager::LevelRestart(bool /*gameScreen*/) {
    levels->IsRestart = true;
    MyTolvane::LevelRestart(levels->Number);
}

void MyAnalyticsManager::LevelWin(int score) {
    const Levels& level = *levels;
    Engine::Log::Info(
        fmt::format("Analytics - LevelWin: currentLevel: {} levelName: {} totalLevelsPlayed: {} score: {} time: {} "
                    "progress: 100 levelDiff: {}",
                    level.Number, level.Name, level.Starts, score, *LevelLengthTimer::Value, level.Difficulty));
    ReportFinish("win", 100);
    // A win on level number 1 is reported as a finish above but is not passed on here.
    if (level.Number > 1) MyTolvane::LevelCompleted(level.Number);
}

void MyAnalyticsManager::LevelFailed(int progress, int score) {
    const Levels& level = *levels;
    // The restart mark affects only the wording of this log line; the report below says "lose"
    // either way.
    Engine::Log::Info(
        fmt::format("Analytics - LevelFailed: currentLevel: {} levelName: {} totalLevelsPlayed: {} levelDiff: {} "
                    "levelLoop: {} levelRandom: {} score: {} time: {} progress: {}Result: {}",
                    level.Number, level.Name, level.Starts, level.Difficulty, level.Loop, FlagText(level.IsRandom),
                    score, *LevelLengthTimer::Value, progress, level.IsRestart ? "restart" : "lose"));
    ReportFinish("lose", progress);
    MyTolvane::LevelFailed(level.Number);
}

void MyAnalyticsManager::LevelUp(int newLevel) {
    Engine::Log::Info(fmt::format("Analytics - LevelUp: {}", newLevel));
    MyAppMetrica::SendReportEvent("level_up", {{"level", newLevel}});
}

void MyAnalyticsManager::FunnelEvent(Text currentStepName) {
    Engine::Log::Info("<color=cyan><b> Analytics  - Funnel: </b></color>" + currentStepName);
    MyAppMetrica::FunnelEvent(currentStepName);
}

void MyAnalyticsManager::AdsEvent(Text name, Text adType, Text placement, Text result, bool connection) {
    MyAppMetrica::SendReportEvent(
        name, {{"ad_type", adType}, {"placement", placement}, {"result", result}, {"connection", connection}});
    Engine::Log::Info(fmt::format("Ads Event: {} {} {} {}", name, adType, placement, FlagText(connection)));
}

void MyAnalyticsManager::LogItemUpgrade(Text itemName, Text newLevel) {
    Engine::Log::Info("Analytics - Log: LogItemUpgrade");
    // The item's name is itself the parameter key, so each item gets a key of its own in the
    // report.
    MyAppMetrica::SendReportEvent("ItemUpgrade", {{itemName, newLevel}});
}

void MyAnalyticsManager::SkinUnlockEvent(Text skinName, Text unlockType) {
    MyAppMetrica::SendReportEvent("skin_unlock", {{"skin_Name", skinName}, {"unlock_Type", unlockType}});
    Engine::Log::Info("SkinUnlockEvent: " + skinName + " " + unlockType);
}

// Writes to the log and sends nothing. Because this method hides the logger's name inside the
// class, the logger is written as Engine::Log throughout.
void MyAnalyticsManager::Log(Text name, Text /*param1*/) {
    Engine::Log::Info("Analytics - Log: " + name);
}

void MyAnalyticsManager::SendBikeReceivedEvent() {
    MyAppMetrica::SendBikeReceivedEvent();
}

void MyAnalyticsManager::SendBikeUpgradeEvent(int level) {
    MyAppMetrica::SendBikeUpgradeEvent(level);
}

void MyAnalyticsManager::ActivityStarted() {
    MyAppMetrica::SendActivityStartedEvent();
}

void MyAnalyticsManager::ActivityFinished() {
    MyAppMetrica::SendActivityFinishedEvent();
}

void MyAnalyticsManager::ActivityExpired() {
    MyAppMetrica::SendActivityExpiredEvent();
}

void MyAnalyticsManager::InterstitialShow(Text placement, Text /*adNetwork*/) {
    MyTolvane::InterstitialStarted(placement);
}

void MyAnalyticsManager::InterstitialClosed(Text placement, Text /*adNetwork*/) {
    MyTolvane::InterstitialComplete(placement);
}

void MyAnalyticsManager::RewardedShow(Text placement, Text /*adNetwork*/) {
    MyTolvane::RewardedStarted(placement);
}

void MyAnalyticsManager::RewardedClosed(Text placement, bool gotReward) {
    // A video closed without a reward sends nothing, so its start has no matching completion.
    if (gotReward) MyTolvane::RewardedComplete(placement);
}

// Sends the same event as RewardedClosed with a reward; calling both for one video would report it
// twice.
void MyAnalyticsManager::RewardGot(Text placement, Text /*adNetwork*/) {
    MyTolvane::RewardedComplete(placement);
}

void LevelLengthTimer::Enabled() {
    MyAnalyticsManager::OnLevelStart->Add(this, [this] {
        // A level started again without a finish would otherwise leave two counters raising the
        // same value.
        StopAllRoutines();
        StartRoutine(Count());
    });
    MyAnalyticsManager::OnLevelFinish->Add(this, &LevelLengthTimer::StopAllRoutines);
}

void LevelLengthTimer::Disabled() {
    // The events are static and can outlive this timer, so its listeners must go with it.
    MyAnalyticsManager::OnLevelStart->RemoveAllOf(*this);
    MyAnalyticsManager::OnLevelFinish->RemoveAllOf(*this);
}

Routine LevelLengthTimer::Count() {
    // Adds 1 after each full second, so a level finished after 3.7 seconds reads 3. The value
    // stays after the routine stops, for the finish report. It is static: two enabled timers would
    // both raise it and double the time.
    for (*Value = 0;; ++*Value) co_await Seconds(1);
}

}  // namespace Quillmont
