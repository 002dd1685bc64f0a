/*
 * Offers static calls for tutorial, level, advert and item events, which all end in one empty
 * `SendEvent`. The public methods choose a name and parameters, partly through the private helpers
 * at the end. No state is kept, so the calls need no instance and no order.
 */
#pragma once

#include "engine/scene/component.h"
#include "services/analytics/usage_statistics.h"

namespace Quillmont {

/// The publisher's wrapper. It has no service behind it: each operation forms its event and drops it.
class MyTolvane : public Component {
public:
    using Text = const std::string&;

    // The body is empty, but callers still build the strings and the parameter list before the
    // call, so an event is not free.
    static void SendEvent(Text /*eventName*/, const EventParams& /*eventProps*/ = {}) {}

    static void TutorialStarted() { SendEvent({}); }
    static void TutorialCompleted() { SendEvent({}); }
    // The number becomes part of the name: 3 gives "tutorial_3_started".
    static void TutorialNStarted(int number) { SendEvent(Numbered("tutorial", number, "started")); }
    static void TutorialNCompleted(int number) {
        // The number travels twice, in the name and as a parameter.
        SendEvent(Numbered("tutorial", number, "completed"), {{"number", number}});
    }

    static void LevelStarted(int levelId) { SendLevel(levelId); }
    static void LevelStarted(int levelId, Text item) { SendEvent({}, {{"level_id", levelId}, {"item_name", item}}); }
    static void LevelCompleted(int levelId) { SendLevel(levelId); }
    static void LevelFailed(int levelId) { SendLevel(levelId); }
    static void LevelRestart(int levelId) { SendLevel(levelId); }
    static void UsedBooster(int levelId) { SendLevel(levelId); }
    static void LevelPartNStarted(int levelId, int number) { SendLevelPart(levelId, number, "started"); }
    static void LevelPartNFinished(int levelId, int number) { SendLevelPart(levelId, number, "finished"); }
    // The stage completes the event's name: "bonus" gives "level_bonus".
    static void LevelStageComplete(Text stage, int levelId, Text item) {
        SendEvent("level_" + stage, {{"level_id", levelId}, {"item_name", item}});
    }

    static void InterstitialStarted(Text placement) { SendPlacement(placement); }
    static void InterstitialComplete(Text placement) { SendPlacement(placement); }
    static void RewardedStarted(Text placement) { SendPlacement(placement); }
    static void RewardedComplete(Text placement) { SendPlacement(placement); }
    static void BannerStarted() { SendEvent({}); }
    static void BannerCompleted() { SendEvent({}); }

    static void ItemSectionEntered(Text sectionName) { SendEvent({}, {{"section", sectionName}}); }
    // The cost is a word from `Cost` for how the skin was obtained, not an amount.
    static void SkinTaken(Text name, bool rewarded, Text skinType) {
        SendEvent({}, {{"skin_type", skinType}, {"skin_name", name}, {"skin_cost", Cost(rewarded)}});
    }
    static void ItemTaken(Text name, bool rewarded) {
        SendEvent({}, {{"item_name", name}, {"item_cost", Cost(rewarded)}});
    }
    static void BoxItemSelected(Text itemName, Text itemType) {
        SendEvent({}, {{"item_name", itemName}, {"item_type", itemType}});
    }
    static void ItemLost(Text itemName) { SendEvent({}, {{"item_name", itemName}}); }

private:
    // Joins the parts with underscores: "level_part", 2 and "finished" give
    // "level_part_2_finished". The number is neither padded nor checked.
    static std::string Numbered(Text what, int number, Text stage) {
        return what + "_" + std::to_string(number) + "_" + stage;
    }
    static std::string Cost(bool rewarded) { return rewarded ? "rewarded" : "currency"; }
    static void SendLevel(int levelId) { SendEvent({}, {{"level_id", levelId}}); }
    static void SendPlacement(Text placement) { SendEvent({}, {{"placement", placement}}); }
    // The level id stays out of the name, so part 2 has the same event name in every level and
    // only the parameter tells the levels apart.
    static void SendLevelPart(int levelId, int number, Text stage) {
        SendEvent(Numbered("level_part", number, stage), {{"level_id", levelId}, {"number", number}});
    }
};

}  // namespace Quillmont
