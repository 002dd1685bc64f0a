#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/fwd.h"
#include "foundation/namespaces.h"

namespace Gameplay {
class ExhibitLogic;
}

namespace Content {

/// Places count from the container that the exhibit is added to.
struct ExhibitPlan {
    /// Within its room's definition.
    std::string Id;
    /// See `AllToys`; empty when it is the same as the id.
    std::string Model;
    Vec3 Position;
    /// At 0 the exhibit shows its front to the camera.
    float Yaw = 0;
    std::optional<Vec3> RunAwayPoint;
};

/// `container` must be inactive, and below a room and a location.
ExhibitLogic& AddExhibit(SceneObject& container, const ExhibitPlan& plan);

}  // namespace Content
