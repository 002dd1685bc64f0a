#pragma once

#include <functional>
#include <optional>

#include "playtest/shopping.h"

namespace Playtest {

/// Going somewhere and standing there until something has happened.
struct Errand {
    std::string Name;
    Ref<SceneObject> Target;
    std::function<bool()> IsDone;
    float Reach = 0.4f;
    /// The seconds that the player waits at the target before looking for something better to do.
    float Patience = 5;
    /// The place answers only when the hero steps onto it, so a hero who stands there already steps off first.
    bool NeedsEntry = false;
};

/// Decides what a sensible player does next.
class Planner {
public:
    Planner(const Surroundings& around, const Estate& estate, bool takesOffers)
        : _around(around), _estate(estate), _takesOffers(takesOffers) {}

    Errand NextErrand() const;

private:
    using Choice = std::optional<Errand>;

    Choice Travel() const;
    Choice DeliverVisitors() const;
    Choice ResolveMishap() const;
    Choice Buy() const;
    Choice TakeOffer() const;
    /// When it lies close by, or is enough for the next purchase.
    Choice CollectWorthwhileMoney() const;
    Choice FetchVisitors() const;
    Choice CollectMoney() const;
    Errand WaitByQueue() const;

    const Surroundings& _around;
    const Estate& _estate;
    bool _takesOffers;
};

}  // namespace Playtest
