#pragma once

#include "foundation/ui_manager.h"

namespace Content {

/// The props window and the two improvements windows, entered into `registry`.
void AddShopScreens(SceneObject& canvas, UIManager& registry);

}  // namespace Content
