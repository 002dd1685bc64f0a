#pragma once

#include "content/hud/hud.h"

namespace Content {

/// The rating ladder, reviews, quests, offline income and travel: their rules go on `scene`, and their windows and
/// heads-up elements on the canvases of `hud`.
void AddProgression(SceneObject& scene, const Hud& hud, UIManager& registry);

}  // namespace Content
