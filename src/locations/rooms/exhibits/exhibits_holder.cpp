/*
 * Collects the exhibits below one container and answers counts, selections and bulk orders over
 * that list. Each exhibit's purchase is passed on as a single event, so listeners need not know
 * the exhibits.
 */
#include "locations/rooms/exhibits/exhibits_holder.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace Gameplay {

const std::vector<Ref<ExhibitLogic>>& ExhibitsHolder::ExhibitLogics() const {
    // Inactive exhibits are included. Once the list has an entry it is kept, so exhibits added
    // later are not seen; while it is empty, each call searches again.
    if (_exhibitLogics.empty()) _exhibitLogics = ExhibitsContainer->GetAllInChildren<ExhibitLogic>(Include::Inactive);
    return _exhibitLogics;
}

int ExhibitsHolder::CountBoughtExhibits() const {
    return static_cast<int>(std::ranges::count_if(ExhibitLogics(), &ExhibitLogic::IsBought));
}

int ExhibitsHolder::NumUnFixed() const {
    return CountExhibits() - static_cast<int>(std::ranges::count_if(ExhibitLogics(), &ExhibitLogic::IsFixed));
}

std::vector<Ref<ExhibitLogic>> ExhibitsHolder::BoughtWhere(FunctionRef<bool(const ExhibitLogic&)> passes) const {
    std::vector<Ref<ExhibitLogic>> chosen = ExhibitLogics();
    // The filter works on a copy, so the cached list stays whole.
    std::erase_if(chosen, [&](const ExhibitLogic* exhibit) { return !exhibit->IsBought() || !passes(*exhibit); });
    return chosen;
}

void ExhibitsHolder::DropVisitors() const {
    for (const auto& exhibit : ExhibitLogics()) exhibit->RemoveVisitor();
}

void ExhibitsHolder::EndFlights() const {
    for (const auto& exhibit : ExhibitLogics()) exhibit->EndFlights();
}

void ExhibitsHolder::Created() {
    for (const auto& exhibit : ExhibitLogics()) exhibit->OnBuyEvent.Add(this, [this] { OnBuyExhibitEvent(); });
}

}  // namespace Gameplay
