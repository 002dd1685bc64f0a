#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/namespaces.h"

namespace Content {

/// Reads every asset that `AddServices` needs, and throws `AssetError` for the first fault.
void ValidateServiceAssets();

/// Build settings, quality, analytics, advertising, the two prompts and the reminders. Add them first, so that the
/// rest of the scene finds them created.
void AddServices(SceneObject& scene);

}  // namespace Content
