#pragma once

#include "economy/profile/profile_window.h"

namespace Content {

/// The window goes on `windows` and its button on `hud`. The caller gives the profile tab its present window.
ProfileWindow& AddProfileWindow(SceneObject& hud, SceneObject& windows);

}  // namespace Content
