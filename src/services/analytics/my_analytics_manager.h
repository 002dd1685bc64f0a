#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/run_static.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Quillmont {

/// The one way in which the game reports how it is played. The first one created counts the session.
class MyAnalyticsManager : public Component {
public:
    using Text = const std::string&;

    static inline RunStatic<Event<>> OnLevelStart;
    static inline RunStatic<Event<>> OnLevelFinish;

    static void SetUniqueLevelsCount(int count);
    static void SetLevelsRandomizer(bool isOn);
    static void LevelStart(Text levelRealName, Text levelType, Text levelDiff);
    static void LevelRestart(bool gameScreen);
    static void LevelWin(int score);
    static void LevelFailed(int progress, int score);

    static void LevelUp(int newLevel);
    static void FunnelEvent(Text currentStepName);
    static void AdsEvent(Text name, Text adType, Text placement, Text result, bool connection);
    static void LogItemUpgrade(Text itemName, Text newLevel);
    static void SkinUnlockEvent(Text skinName, Text unlockType);
    static void Log(Text name, Text param1);
    static void SendBikeReceivedEvent();
    static void SendBikeUpgradeEvent(int level);
    static void ActivityStarted();
    static void ActivityFinished();
    static void ActivityExpired();

    /// For the publisher's wrapper, which sends nothing.
    static void InterstitialShow(Text placement, Text adNetwork = {});
    static void InterstitialClosed(Text placement, Text adNetwork = {});
    static void RewardedShow(Text placement, Text adNetwork = {});
    static void RewardedClosed(Text placement, bool gotReward);
    static void RewardGot(Text placement, Text adNetwork);

    /// No service takes these. They are kept so that one can be attached without touching the callers.
    static void InterstitialComplete(Text /*placement*/, Text /*adNetwork*/ = {}) {}
    static void InterstitialClicked(Text /*placement*/) {}
    static void BannerShow(int /*bannerCount*/ = 0) {}
    static void BannerClosed() {}
    static void RewardedClosed(Text /*placement*/, Text /*adNetwork*/) {}
    static void RewardedFail(Text /*placement*/, Text /*errorCode*/, Text /*errorDesc*/, Text /*adNetwork*/) {}
    static void LevelContinue(int /*levelNumber*/, Text /*placement*/) {}
    static void RoomBought(Text /*currentLocation*/, Text /*roomName*/) {}
    static void RoomUpgraded(Text /*currentLocation*/, Text /*roomName*/, Text /*typeUpgrade*/) {}
    static void ActorBought(Text /*currentLocation*/, Text /*roomName*/, int /*actorNumber*/) {}
    static void EmployeeBought(Text /*currentLocation*/, int /*employeeCount*/) {}
    static void LevelComplete(Text /*levelName*/) {}
    static void VisitorTaken(int /*takenVisitors*/, Text /*levelNumber*/) {}
    static void VisitorPlaced(int /*placedVisitors*/, Text /*currentLocation*/, Text /*roomName*/) {}
    static void ABTestEvent(Text /*id*/, Text /*variantId*/) {}

private:
    void Created() override;
};

/// Counts the whole seconds between a level's start and its finish.
class LevelLengthTimer : public Component {
public:
    static inline RunStatic<float> Value;

private:
    void Enabled() override;
    void Disabled() override;
    Routine Count();
};

}  // namespace Quillmont
