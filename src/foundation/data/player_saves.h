#pragma once

#include "foundation/data/improvements.h"
#include "foundation/data/placements_data.h"

namespace Gameplay {

/// When the gyroscooter time that was earned runs out, by the local clock.
class GyroscooterData {
public:
    DatePersistentProperty TimeEnd{DateTime(), "GyroscooterTimeEnd"};

    /// Counted from the end, or from now if that has passed.
    void AddSeconds(int seconds);
    TimeSpan TimeLeft() const;
    /// Never negative.
    int SecondsLeft() const;
    void DebugSecondsLeft() const;
};

/// The root of the player's progress. The values live in the store; this only gives them a shape.
class PlayerSaves {
public:
    static PlayerSaves& I();

    MoneyProperty Money{"Money"};
    Gameplay::PlacementsData PlacementsData{DefsFacade::I()};
    Improvements HeroImprovements;
    Improvements EmployeeImprovements;
    Gameplay::GyroscooterData GyroscooterData;
};

}  // namespace Gameplay
