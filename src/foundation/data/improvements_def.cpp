/*
 * Reads a table of improvements and looks entries up by id, with NameOf linking each id to its
 * JSON key.
 */
#include "foundation/data/improvements_def.h"

#include <algorithm>
#include <array>

#include "engine/assets/json.h"

namespace Gameplay {

std::string NameOf(ImprovementId id) {
    // The order must match the enum; an id past the end makes at() throw.
    constexpr std::array Names{"HeroCapacity", "HeroMoveSpeed", "EmployeeCapacity", "EmployeeSpeed"};
    return Names.at(static_cast<std::size_t>(id));
}

ImprovementsDef ImprovementsDef::Read(const Json& table, const std::vector<ImprovementId>& ids) {
    ImprovementsDef def;
    for (const ImprovementId id : ids) {
        const Json json = table[NameOf(id)];
        const auto levels = json["Levels"].List([](const Json& level) {
            return ImprovementLevelDef{level["Value"].Float(), level["Price"].Or(0)};
        });
        if (levels.empty()) json["Levels"].Fail("must hold at least one level");
        def.Stats.push_back({json["Name"].Or(""), id, json["Icon"].Or(""), json["IconDisabled"].Or(""), levels});
    }
    // Each expected entry has been found by now, so a different count means the table holds an
    // extra one.
    if (table.Keys().size() != ids.size()) table.Fail("holds an improvement that does not belong in this table");
    return def;
}

const ImprovementDef& ImprovementsDef::GetStat(ImprovementId id) const {
    // Static, so the returned reference stays valid after the call.
    static const ImprovementDef none;
    const auto found = std::ranges::find(Stats, id, &ImprovementDef::ID);
    return found == Stats.end() ? none : *found;
}

}  // namespace Gameplay
