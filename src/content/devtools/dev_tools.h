#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/namespaces.h"

namespace Content {

/// The developer panel, the frame read-out, the version label and the debug components. They are built only if the
/// settings file has `DevPanel` on.
void AddDevTools(SceneObject& scene);

}  // namespace Content
