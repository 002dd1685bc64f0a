#pragma once

#include <deque>

#include "foundation/data/improvements_def.h"
#include "foundation/data/persistent_property.h"

namespace Gameplay {

struct ImprovementProgress {
    ImprovementProgress(ImprovementId id, int level) : Id(id), Level(level, NameOf(id)) {}

    ImprovementId Id;
    IntPersistentProperty Level;
};

/// The saved levels of one table. Each is read from the store when it is first asked for.
class Improvements {
public:
    int GetImprovementLevel(ImprovementId id) { return LevelOf(id).Value(); }
    void SetImprovementLevel(ImprovementId id, int level) { LevelOf(id).SetValue(level); }
    void DiscardLevels(ImprovementId id) { SetImprovementLevel(id, 0); }
    void Validate();

private:
    IntPersistentProperty& LevelOf(ImprovementId id);

    std::deque<ImprovementProgress> _progress;
};

/// Joins a table of improvements with its saved levels, and sells them.
class ImprovementsModel {
public:
    static constexpr int CurrentLevel = -1;

    ImprovementsModel(Improvements& improvements, const ImprovementsDef& def)
        : _improvements(improvements), _def(def) {}

    Event<> OnChanged;
    Event<ImprovementId> OnUpgraded;

    /// A saved level outside the table acts as the nearest one inside.
    int GetCurrentLevel(ImprovementId id);
    /// A level beyond the table gives its last; an id without levels gives value 0 and price 0.
    ImprovementLevelDef GetLevelDef(ImprovementId id, int level = CurrentLevel);
    float GetValue(ImprovementId id, int level = CurrentLevel) { return GetLevelDef(id, level).Value; }
    bool IsMaxLevel(ImprovementId id) { return GetCurrentLevel(id) >= LastLevel(id); }

    /// False at the last level, and when money is short.
    bool LevelUp(ImprovementId id);
    /// A full refund.
    void SellStat(ImprovementId id);
    void SellAllStats();

private:
    int LastLevel(ImprovementId id) const;

    Improvements& _improvements;
    const ImprovementsDef& _def;
};

class GameSession {
public:
    static ImprovementsModel& ImprovementsModelHero();
    static ImprovementsModel& ImprovementsModelEmployee();
};

}  // namespace Gameplay
