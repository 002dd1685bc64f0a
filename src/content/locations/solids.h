#pragma once

#include "engine/core/area.h"
#include "engine/physics/collider.h"
#include "foundation/namespaces.h"

namespace Content {

/// Something that the hero cannot walk through. `area` is in the parent's coordinates.
Collider& AddWall(SceneObject& parent, const Area& area);

}  // namespace Content
