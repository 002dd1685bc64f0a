#pragma once

#include "engine/core/math.h"
#include "engine/fwd.h"
#include "foundation/namespaces.h"

namespace Gameplay {
class HeroTrigger;
}

namespace Content {

/// The round zone that the hero steps into to begin a chore.
HeroTrigger& AddChoreZone(SceneObject& parent, const Vec3& position, float radius);

}  // namespace Content
