#pragma once

#include "foundation/ui_manager.h"
#include "ui/buttons/my_button.h"

namespace Content {

/// What the rest of the game scene needs of the interface.
struct Hud {
    /// The canvas of the heads-up elements (see `HudLayout`), and the one above it for pop-up windows.
    SceneObject& Canvas;
    SceneObject& Windows;
    MyButton& SettingsButton;
    /// Starts opaque.
    CanvasGroup& Splash;
};

/// The joystick with its `InputManager`, the money counter, the settings, the tutorial's hand, the splash, and the
/// windows for shopping and rewards, entered into `registry`.
Hud AddHud(SceneObject& scene, UIManager& registry);

}  // namespace Content
