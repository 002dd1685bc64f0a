#pragma once

#include "creatures/vehicles/vehicle_setter.h"
#include "ui/buttons/my_button.h"

namespace Content {

/// The joystick, which takes every touch that nothing above it does, and the hint that explains it.
void AddSteering(SceneObject& canvas);
/// Returns the button. The panel that it folds out goes on `overlay`.
MyButton& AddSettings(SceneObject& canvas, SceneObject& overlay);
VehicleWindow& AddVehiclePanel(SceneObject& canvas);

}  // namespace Content
