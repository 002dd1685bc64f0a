#pragma once

#include <string>
#include <vector>

#include "economy/quests/quest_template.h"

namespace Gameplay {

struct Attraction {
    Sprite Icon;
    std::string Name;
};

struct LeaderboardData {
    int StartRank = 1;
    Attraction Player;
    /// From the best down; a longer board repeats them.
    std::vector<Attraction> Rivals;
};

/// The quests, the texts of reviews and the leaderboard's names.
struct ProgressionData {
    /// Loads them on first use.
    static const ProgressionData& I();
    /// Throws `AssetError` when an asset is faulty.
    static ProgressionData Load();

    std::vector<QuestTemplate> Quests;
    std::vector<std::string> Reviews;
    LeaderboardData Leaderboard;
};

}  // namespace Gameplay
