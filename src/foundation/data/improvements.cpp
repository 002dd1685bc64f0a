/*
 * Keeps saved improvement levels and trades them for money. Improvements creates a level entry on
 * first request, and ImprovementsModel clamps that level to its table before using it. Buying and
 * selling both go through the money in PlayerSaves.
 */
#include "foundation/data/improvements.h"

#include <algorithm>

#include "engine/core/run_static.h"
#include "foundation/data/player_saves.h"

namespace Gameplay {
namespace {

struct Models {
    ImprovementsModel Hero{PlayerSaves::I().HeroImprovements, DefsFacade::I().HeroImprovements};
    ImprovementsModel Employee{PlayerSaves::I().EmployeeImprovements, DefsFacade::I().EmployeeImprovements};
};

RunStatic<Models> models;

}  // namespace

IntPersistentProperty& Improvements::LevelOf(ImprovementId id) {
    const auto found = std::ranges::find(_progress, id, &ImprovementProgress::Id);
    // A deque keeps references to its elements valid when it grows at the end, so a level handed
    // out earlier survives this.
    return found == _progress.end() ? _progress.emplace_back(id, 0).Level : found->Level;
}

void Improvements::Validate() {
    for (ImprovementProgress& progress : _progress) progress.Level.Validate();
}

int ImprovementsModel::LastLevel(ImprovementId id) const {
    // An empty table gives 0 instead of -1, which keeps the bounds of the clamps in order.
    return std::max(static_cast<int>(_def.GetStat(id).Levels.size()) - 1, 0);
}

int ImprovementsModel::GetCurrentLevel(ImprovementId id) {
    return std::clamp(_improvements.GetImprovementLevel(id), 0, LastLevel(id));
}

ImprovementLevelDef ImprovementsModel::GetLevelDef(ImprovementId id, int level) {
    const auto& levels = _def.GetStat(id).Levels;
    if (levels.empty()) return {};
    // CurrentLevel is -1, so it must be recognised before the clamp, which would turn it into
    // level 0.
    return levels[level == CurrentLevel ? GetCurrentLevel(id) : std::clamp(level, 0, LastLevel(id))];
}

bool ImprovementsModel::LevelUp(ImprovementId id) {
    const int next = GetCurrentLevel(id) + 1;
    const int price = GetLevelDef(id, next).Price;
    MoneyProperty& money = PlayerSaves::I().Money;
    // At the last level the price looked up is that of the last level again, so money alone cannot
    // stop the purchase.
    if (IsMaxLevel(id) || money.Value() < price) return false;
    money.Add(-price);
    _improvements.SetImprovementLevel(id, next);
    // Handlers run after both the payment and the new level are set, so they see the finished
    // state.
    OnChanged();
    OnUpgraded(id);
    return true;
}

void ImprovementsModel::SellStat(ImprovementId id) {
    // The other table's levels are stored under the same kind of key, and are not this model's to sell.
    if (_def.GetStat(id).Levels.empty()) return;
    // With prices 0, 20 and 50, level 2 gives back 50 and then 20. This must come before the level
    // is discarded.
    for (int level = GetCurrentLevel(id); level > 0; --level) PlayerSaves::I().Money.Add(GetLevelDef(id, level).Price);
    _improvements.DiscardLevels(id);
    OnUpgraded(id);
}

void ImprovementsModel::SellAllStats() {
    for (const ImprovementDef& stat : _def.Stats) SellStat(stat.ID);
}

ImprovementsModel& GameSession::ImprovementsModelHero() {
    return models->Hero;
}

ImprovementsModel& GameSession::ImprovementsModelEmployee() {
    return models->Employee;
}

}  // namespace Gameplay
