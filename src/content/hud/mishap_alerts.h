#pragma once

#include "engine/scene/template.h"
#include "foundation/namespaces.h"

namespace Content {

/// The television that shows a mishap, and the icons that lead to it, over what `canvas` holds so far.
void AddMishapAlerts(SceneObject& canvas);
/// The marker that a room puts on a mishap.
Template MishapPointer();

}  // namespace Content
