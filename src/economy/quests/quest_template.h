#pragma once

#include <string>
#include <vector>

#include "engine/canvas/sprite.h"
#include "foundation/namespaces.h"

namespace Gameplay {

enum class QuestType { ServeVisitors, BuyDecorations, UpgradeRooms };

/// Also the quest's save key, and part of its advertisement placements.
std::string NameOf(QuestType type);

/// What the quests of one kind are drawn from.
struct QuestTemplate {
    /// In display order, each of another kind; throws `AssetError`.
    static std::vector<QuestTemplate> LoadAll();

    QuestType Type = QuestType::ServeVisitors;
    Sprite QuestIcon;
    /// "{0}" stands for the goal.
    std::string QuestDescription;
    Vec2 MinMaxGoalValues{1, 1};
    Vec2 MinMaxReward;
    int RewardMultiplier = 2;

    int DrawGoal() const;
    int DrawReward() const;
    std::string Describe(int goal) const;
};

}  // namespace Gameplay
