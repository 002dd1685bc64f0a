#pragma once

#include <string>

#include "foundation/namespaces.h"

namespace Gameplay {

struct BaseDef;
class BaseData;

/// Names something that can be bought by its place in the definitions. It resolves afresh on every read.
class Id {
public:
    Id() = default;
    Id(std::string location, std::string room = {}, std::string exhibit = {})
        : Location(std::move(location)), Room(std::move(room)), Exhibit(std::move(exhibit)) {}
    virtual ~Id() = default;

    /// From "Location1/Nursery/Crib".
    static Id FromPath(std::string_view path);

    std::string Location;
    /// A room, or else an employee.
    std::string Room;
    /// An exhibit, or else an actor, or else a room upgrade.
    std::string Exhibit;

    /// None when it names nothing.
    virtual BaseData* Data() const;
    virtual const BaseDef* Def() const;
    /// The saved flag; false when it names nothing.
    bool IsFlaggedBought() const;
};

/// Something that must be bought before something else opens.
using BuyBlockerId = Id;

}  // namespace Gameplay
