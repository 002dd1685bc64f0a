#pragma once

#include <optional>

#include "foundation/data/definitions.h"
#include "playtest/estate.h"

namespace Playtest {

/// Something to save up for. One of its three kinds is set.
struct Wish {
    /// What is left to pay.
    int Cost = 0;
    /// Where the hero must stand.
    Ref<SceneObject> Place;
    Ref<PaySpot> Spot;
    std::optional<ImprovementId> Improvement;
    const LocationDef* Location = nullptr;
};

int Wallet();
/// The cheapest thing that is on sale here and of some use.
std::optional<Wish> NextWish(const Surroundings& around, const Estate& estate);
/// The first bought location that still has something to buy, or else the last one, which pays best.
std::string PlaceToBe(const Estate& estate);

}  // namespace Playtest
