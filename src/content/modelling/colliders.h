#pragma once

#include "engine/core/area.h"
#include "engine/physics/collider.h"
#include "foundation/namespaces.h"

namespace Content {

/// Something that the hero cannot walk through. `area` is in the parent's coordinates.
Collider& AddWall(SceneObject& parent, const Area& area);

/// Puts `object` on `layer`, with a trigger whose size is the caller's to set.
Collider& AddTrigger(SceneObject& object, Layer layer);

}  // namespace Content
