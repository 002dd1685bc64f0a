#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/data/improvements.h"
#include "playtest/surroundings.h"

namespace Gameplay {
class LocationData;
class RoomData;
}  // namespace Gameplay

namespace Playtest {

inline constexpr ImprovementId AllImprovements[] = {ImprovementId::HeroCapacity, ImprovementId::HeroMoveSpeed,
                                                    ImprovementId::EmployeeCapacity, ImprovementId::EmployeeSpeed};

bool IsHeros(ImprovementId id);
ImprovementsModel& ModelOf(ImprovementId id);

struct Possession {
    std::string Name;
    int Price = 0;
};

/// What the player owns, read from the save. Actor levels and part payments can only be read in their own location,
/// so the estate remembers them across journeys and restarts.
class Estate {
public:
    /// Returns what has been bought since the last survey.
    std::vector<Possession> Survey(const Surroundings& around);

    /// The prices of those purchases, and what has gone into spots besides.
    std::int64_t Invested() const;
    /// Known to have nothing left to buy.
    bool IsFinished(const std::string& locationId) const;
    bool IsComplete() const;

private:
    struct Holding {
        std::map<std::string, int> Owned;
        std::int64_t PartPayments = 0;
        int Missing = 0;

        void Note(std::string name, int price, bool isOwned);
        std::int64_t Worth() const;
    };

    static Holding ReadLocation(const Surroundings& around);
    static void ReadRoom(const RoomData& room, const std::string& name, Holding& holding);
    /// The locations themselves, and the improvements.
    static Holding ReadEverywhere();
    void Update(const std::string& key, Holding now, std::vector<Possession>& bought);

    std::map<std::string, Holding> _holdings;
    /// What was there already when it was first seen.
    std::int64_t _inherited = 0;
};

}  // namespace Playtest
