#pragma once

#include "ui/visuals/scene_visuals.h"

namespace Content {

/// The title picture, which fills `canvas` and hides every change of location.
CanvasGroup& AddSplash(SceneObject& canvas);
ScreenDimmer& AddDimmer(SceneObject& canvas);

}  // namespace Content
