#pragma once

#include <array>
#include <string>

#include "engine/canvas/sprite.h"
#include "engine/core/random.h"
#include "foundation/namespaces.h"

namespace Gameplay {

enum class QuestType { ServeVisitors, BuyDecorations, UpgradeRooms };

/// In the order of `QuestType`. They are part of save keys and advertisement placements.
inline constexpr std::array QuestTypeNames{"ServeVisitors", "BuyDecorations", "UpgradeRooms"};

/// What the quests of one kind are drawn from.
struct QuestTemplate {
    QuestType Type = QuestType::ServeVisitors;
    Sprite QuestIcon;
    /// "{0}" stands for the goal.
    std::string QuestDescription;
    Vec2i MinMaxGoalValues;
    Vec2i MinMaxReward;
    /// The factor that a watched advertisement earns.
    int RewardMultiplier = 2;

    std::string TypeName() const { return QuestTypeNames[static_cast<int>(Type)]; }
    int DrawGoal() const { return DrawFrom(MinMaxGoalValues); }
    int DrawReward() const { return DrawFrom(MinMaxReward); }

private:
    static int DrawFrom(const Vec2& range) { return RoundToInt(Random().Range(range.x, range.y)); }
};

}  // namespace Gameplay
