#pragma once

#include "foundation/ui_manager.h"

namespace Content {

/// The offer, information and gift windows go on `windows`; the ride timer and the bicycle's upgrade button go on
/// `hud`.
void AddRewardScreens(SceneObject& hud, SceneObject& windows, UIManager& registry);

}  // namespace Content
