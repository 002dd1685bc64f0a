/*
 * Works out what the player could save up for and picks the cheapest. Candidates come from three
 * sources: pay spots in the present location, improvements once the tutorial has passed, and the
 * next location once the bought ones have nothing left to buy. Each wish carries the place to
 * stand and what marks its kind.
 */
#include "playtest/shopping.h"

#include <algorithm>

#include "creatures/employees/employee.h"
#include "economy/improvements/improvements_place.h"
#include "economy/income/passive_income_place.h"
#include "economy/money_takers/pay_spot.h"
#include "foundation/data/player_saves.h"
#include "foundation/locator.h"

namespace Playtest {
namespace {

void AddImprovements(const Surroundings& around, std::vector<Wish>& wishes) {
    const bool hasStaff = std::ranges::any_of(around.Employees, [](const Employee* hand) { return hand->IsBought(); });
    for (const ImprovementsPlace* place : around.ImprovementPlaces) {
        const bool isHeros = place->WindowType == ImprovementWindowType::Hero;
        // Places for staff improvements are passed over until at least one employee has been
        // bought.
        if (!place->IsActiveAndEnabled() || !(isHeros || hasStaff)) continue;
        for (const ImprovementId id : AllImprovements) {
            ImprovementsModel& model = ModelOf(id);
            if (IsHeros(id) != isHeros || model.IsMaxLevel(id)) continue;
            // Asking for the next level is valid only because the maximum was ruled out above.
            const int price = model.GetLevelDef(id, model.GetCurrentLevel(id) + 1).Price;
            wishes.push_back({.Cost = price, .Place = place->Object(), .Improvement = id});
        }
    }
}

void AddNextLocation(const Surroundings& around, std::vector<Wish>& wishes) {
    for (const LocationData& location : PlayerSaves::I().PlacementsData.LocationDatas) {
        if (location.CountsAsBought() || location.Locked()) continue;
        wishes.push_back({.Cost = location.Def.Price, .Place = around.TravelSpot->Object(), .Location = &location.Def});
        // Only the first location that is neither bought nor locked is offered.
        return;
    }
}

}  // namespace

int Wallet() {
    return PlayerSaves::I().Money.Value();
}

std::optional<Wish> NextWish(const Surroundings& around, const Estate& estate) {
    std::vector<Wish> wishes;
    for (PaySpot* spot : around.Spots) {
        if (!spot->IsShown() || !spot->IsActiveAndEnabled()) continue;
        wishes.push_back({.Cost = spot->RemainingPrice(), .Place = spot->Object(), .Spot = spot});
    }
    if (Locator::IsTutorPassed().Value()) AddImprovements(around, wishes);
    if (estate.IsFinished(PlaceToBe(estate))) AddNextLocation(around, wishes);
    if (wishes.empty()) return std::nullopt;
    // On equal cost the first one listed wins: spots before improvements before the location.
    return *std::ranges::min_element(wishes, {}, &Wish::Cost);
}

std::string PlaceToBe(const Estate& estate) {
    std::string last;
    for (const LocationData& location : PlayerSaves::I().PlacementsData.LocationDatas) {
        if (!location.CountsAsBought() || location.Locked()) continue;
        last = location.Id();
        // With A finished and B and C not, the answer is B; with all three finished the loop runs
        // out and it is C. Without any bought location the result is empty.
        if (!estate.IsFinished(last)) break;
    }
    return last;
}

}  // namespace Playtest
