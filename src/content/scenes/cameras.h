#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/namespaces.h"

namespace Content {

/// The main camera, the rig that follows `hero`, its side views, and the queue of showings.
void AddCameras(SceneObject& scene, SceneObject& hero);

}  // namespace Content
