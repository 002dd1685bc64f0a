#pragma once

#include "locations/levels/main_controller.h"

namespace Content {

/// Build scene 0, which hands over to the game scene.
Template BootScene();
/// Fills both level containers and appends the level scenes to the build; call it after the game scene is registered.
void RegisterLevels();

/// The level loop with its three screens. The canvas of the heads-up display becomes the game screen.
MainController& AddLevelLoop(SceneObject& scene, SceneObject& hudCanvas, MyButton& settingsButton,
                             LevelManagerBaseType managerType = LevelManagerBaseType::Prefabs);

}  // namespace Content
