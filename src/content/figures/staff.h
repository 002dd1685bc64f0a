#pragma once

#include <string>
#include <vector>

#include "creatures/employees/employee.h"
#include "engine/core/math.h"
#include "locations/rooms/actor_holder.h"

namespace Gameplay {
class ActorUpgrade;
}

// The parents given here must be inactive, and positions are in their space.
namespace Content {

/// `number` picks the uniform. The caller sets the points of its states, and the second employee's colleague.
Employee& AddEmployee(SceneObject& location, const Vec3& position, const EmployeeId& id, int number);

struct CagedActor {
    /// For the room's `ActorHolder`.
    ActorInf Inf;
    ActorUpgrade& Looks;
};

/// Where an actor screams, and which way it faces there.
struct ScarePlace {
    Vec3 Position;
    Quat Facing;
};

/// An actor in its cage at `position`, facing the camera, who walks to `scare` to scream. `costumes` are the ids of
/// those on offer.
CagedActor AddActor(SceneObject& room, const Vec3& position, const ScarePlace& scare, const Id& id,
                    const std::vector<std::string>& costumes);

}  // namespace Content
