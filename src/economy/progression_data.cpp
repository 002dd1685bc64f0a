#include "economy/progression_data.h"

#include <algorithm>
#include <optional>

#include "engine/assets/json.h"
#include "engine/core/run_static.h"

namespace Gameplay {
namespace {

int ReadPositive(const Json& number) {
    if (number.Int() < 1) number.Fail("must be at least 1");
    return number.Int();
}

Vec2i ReadRange(const Json& range) {
    const std::vector<int> ends = range.List(ReadPositive);
    // [5, 5] is accepted as a fixed amount, [5, 3] is refused here, and [0, 3] has already been
    // refused by ReadPositive.
    if (ends.size() != 2 || ends[0] > ends[1]) range.Fail("must be [least, most]");
    return {ends[0], ends[1]};
}

template <class Read>
auto ReadFilledList(const Json& list, Read read) {
    // The users rely on this: the leaderboard takes a remainder by the number of rivals, and a
    // review draws a random text.
    if (list.Items().empty()) list.Fail("needs at least one entry");
    return list.List(read);
}

QuestType ReadQuestType(const Json& name) {
    const auto found = std::ranges::find(QuestTypeNames, name.Text());
    if (found == QuestTypeNames.end()) name.Fail("is not a kind of quest");
    // The position in QuestTypeNames becomes the enum value, so the names must stay in the order
    // of QuestType.
    return static_cast<QuestType>(found - QuestTypeNames.begin());
}

std::vector<QuestTemplate> ReadQuests(const Json& list) {
    std::vector<QuestTemplate> quests;
    for (const Json& quest : list.Items()) {
        const QuestType type = ReadQuestType(quest["type"]);
        // A quest's save keys are built from its type name, so two quests of one type would
        // overwrite each other's progress.
        if (std::ranges::count(quests, type, &QuestTemplate::Type) > 0) quest["type"].Fail("is used twice");
        quests.push_back({type, quest["icon"].Text(), quest["description"].Text(), ReadRange(quest["goal"]),
                          ReadRange(quest["reward"]), ReadPositive(quest["rewardMultiplier"])});
    }
    return quests;
}

Attraction ReadAttraction(const Json& attraction) {
    return {attraction["icon"].Text(), attraction["name"].Text()};
}

LeaderboardData ReadLeaderboard(const Json& board) {
    return {ReadPositive(board["startRank"]), ReadAttraction(board["player"]),
            ReadFilledList(board["rivals"], ReadAttraction)};
}

}  // namespace

const ProgressionData& ProgressionData::I() {
    static RunStatic<std::optional<ProgressionData>> data;
    // If Load throws, the optional stays empty and the next call tries again.
    if (!*data) *data = Load();
    return **data;
}

ProgressionData ProgressionData::Load() {
    // Braces evaluate their entries from left to right, so with several faulty assets the first in
    // this order is the one reported.
    return {ReadQuests(Json::Load("Quests")["quests"]),
            ReadFilledList(Json::Load("ReviewData")["reviews"], &Json::Text),
            ReadLeaderboard(Json::Load("Leaderboard"))};
}

}  // namespace Gameplay
