/*
 * Selects the camera's side view through two animator bools, and applies a camera's depth texture
 * setting whenever its component is enabled.
 */
#include "locations/camera/camera_rotator.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/rendering/camera.h"

namespace Gameplay {

void CameraRotator::SetCameraLocation(CameraLocation cameraLocation) {
    if (cameraLocation < CameraLocation::Default || cameraLocation > CameraLocation::Right)
        throw std::out_of_range("cameraLocation");
    // Both bools are written on each call, so going from Left to Right also clears the left one;
    // Default clears both.
    SetLeftCameraKey(cameraLocation == CameraLocation::Left);
    SetRightCameraKey(cameraLocation == CameraLocation::Right);
}

void CameraRotator::SetLeftCameraKey(bool isOn) {
    Animator->SetBool("is-left-camera", isOn);
}

void CameraRotator::SetRightCameraKey(bool isOn) {
    Animator->SetBool("is-right-camera", isOn);
}

void CameraDepth::SetCameraDepth() {
    Object().Get<Camera>()->KeepsDepthTexture = RenderDepth;
}

}  // namespace Gameplay
