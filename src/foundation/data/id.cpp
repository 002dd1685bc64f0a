/*
 * Splits a path into an Id and follows an Id to its definition, and from there to its saved data.
 */
#include "foundation/data/id.h"

#include "foundation/data/player_saves.h"

namespace Gameplay {

Id Id::FromPath(std::string_view path) {
    const auto takeStep = [&path] {
        const std::string step(path.substr(0, path.find('/')));
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        return step;
    };
    // Braces fix the order from left to right, so the two steps are taken before the remainder is
    // copied.
    return {takeStep(), takeStep(), std::string(path)};
}

BaseData* Id::Data() const {
    // The saves mirror the definitions, so one walk serves both.
    const BaseDef* def = Id::Def();
    return def ? &PlayerSaves::I().PlacementsData.DataOf(*def) : nullptr;
}

const BaseDef* Id::Def() const {
    return DefsFacade::I().Resolve(*this);
}

bool Id::IsFlaggedBought() const {
    const BaseData* data = Data();
    return data && data->IsBought.Value();
}

}  // namespace Gameplay
