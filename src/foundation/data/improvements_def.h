#pragma once

#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/fwd.h"
#include "foundation/namespaces.h"

namespace Gameplay {

enum class ImprovementId { HeroCapacity, HeroMoveSpeed, EmployeeCapacity, EmployeeSpeed };

/// Also the store key of the improvement's level.
std::string NameOf(ImprovementId id);

struct ImprovementLevelDef {
    float Value = 0;
    /// Of reaching this level; level 0 is never charged.
    int Price = 0;
};

template <class Identifier>
struct LevelledDef {
    std::string Name;
    Identifier ID{};
    Sprite Icon;
    Sprite IconDisabled;
    std::vector<ImprovementLevelDef> Levels;
};

using ImprovementDef = LevelledDef<ImprovementId>;

enum class StatId { Capacity, Speed, Strength };
using StatLevelDef = ImprovementLevelDef;
using StatDef = LevelledDef<StatId>;

struct ImprovementsDef {
    /// The table must hold exactly the given improvements.
    static ImprovementsDef Read(const Json& table, const std::vector<ImprovementId>& ids);

    std::vector<ImprovementDef> Stats;

    /// One without levels when the table has no such entry.
    const ImprovementDef& GetStat(ImprovementId id) const;
};

}  // namespace Gameplay
