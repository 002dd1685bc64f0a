/*
 * Reads the quest kinds from the "Quests" JSON, rejecting unknown kinds, repeated kinds and bad
 * ranges while loading, and draws goals, rewards and texts from the result.
 */
#include "economy/quests/quest_template.h"

#include <algorithm>
#include <array>

#include "engine/assets/json.h"
#include "engine/core/random.h"

namespace Gameplay {
namespace {

constexpr std::array<std::string_view, 3> TypeNames{"ServeVisitors", "BuyDecorations", "UpgradeRooms"};
constexpr std::string_view GoalMark = "{0}";

QuestType ReadType(const Json& type) {
    const auto found = std::ranges::find(TypeNames, type.Text());
    if (found == TypeNames.end()) type.Fail("is not a kind of quest");
    // The place in TypeNames becomes the enum value, so both must keep the same order:
    // "BuyDecorations" at index 1 gives QuestType::BuyDecorations.
    return static_cast<QuestType>(found - TypeNames.begin());
}

Vec2 ReadRange(const Json& range) {
    const Vec2 ends = range.Vector2();
    // Equal ends pass and give a fixed value. A lower end of at least 1 also keeps zero out of the
    // goals, by which SimpleQuestView divides.
    if (ends.x < 1 || ends.y < ends.x) range.Fail("must be a rising range from 1 on");
    return ends;
}

}  // namespace

std::string NameOf(QuestType type) {
    return std::string(TypeNames.at(static_cast<std::size_t>(type)));
}

std::vector<QuestTemplate> QuestTemplate::LoadAll() {
    std::vector<QuestTemplate> all;
    for (const Json& quest : Json::Load("Quests")["quests"].Items()) {
        const QuestType type = ReadType(quest["type"]);
        if (std::ranges::count(all, type, &QuestTemplate::Type) > 0) quest["type"].Fail("is used twice");
        all.push_back({type, quest["icon"].Text(), quest["description"].Text(), ReadRange(quest["goal"]),
                       ReadRange(quest["reward"]), quest["rewardMultiplier"].Int()});
    }
    return all;
}

int QuestTemplate::DrawGoal() const {
    return RoundToInt(Random().Range(MinMaxGoalValues.x, MinMaxGoalValues.y));
}

int QuestTemplate::DrawReward() const {
    return RoundToInt(Random().Range(MinMaxReward.x, MinMaxReward.y));
}

std::string QuestTemplate::Describe(int goal) const {
    std::string text = QuestDescription;
    const std::size_t mark = text.find(GoalMark);
    // Replaces the first mark alone: with goal 5, "Serve {0}" becomes "Serve 5". A text without a
    // mark is returned as it is.
    return mark == std::string::npos ? text : text.replace(mark, GoalMark.size(), std::to_string(goal));
}

}  // namespace Gameplay
