#pragma once

#include "foundation/data/placements_data.h"

namespace Gameplay {

/// How far a location is built, and the passive income that this earns.
class LocationIncome {
public:
    /// The first wait starts now, unless one was saved.
    LocationIncome(LocationData& location, TimeSpan collectDelay);

    /// Both are rounded up, and 0 for a location with nothing to buy.
    int ProgressInPercent() const { return ShareOf(100); }
    int CurrentIncome() const { return ShareOf(_location.Def.MaxIncome); }
    bool IsFullyBuilt() const;

    /// Between zero and the full delay. A clock that was set back starts the wait over.
    TimeSpan TimeLeft();
    bool IsTimeOver() { return TimeLeft() < TimeSpan::FromSeconds(1); }
    void Collect();

private:
    struct Tally {
        int Priced = 0;
        int Bought = 0;
    };

    Tally CountPurchases() const;
    int ShareOf(int whole) const;

    LocationData& _location;
    TimeSpan _collectDelay;
    DatePersistentProperty _lastCollect;
};

}  // namespace Gameplay
