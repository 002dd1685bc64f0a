#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/fwd.h"
#include "foundation/namespaces.h"

namespace Gameplay {
class HeroTrigger;
}

namespace Content {

/// A circle on the floor that the hero can step into.
SceneObject& AddRoundZone(SceneObject& parent, std::string name, const Vec3& position, float radius);
/// The round zone that the hero steps into to begin a chore.
HeroTrigger& AddChoreZone(SceneObject& parent, const Vec3& position, float radius);

}  // namespace Content
