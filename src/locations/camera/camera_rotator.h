#pragma once

#include "foundation/singleton.h"

namespace Gameplay {

enum class CameraLocation { Default, Left, Right };

/// Swings the follow camera to a side view.
class CameraRotator : public Singleton<CameraRotator> {
public:
    /// Reads the bools "is-left-camera" and "is-right-camera".
    Ref<Engine::Animator> Animator;

    void SetCameraLocation(CameraLocation cameraLocation);
    void DefaultCameraEnable() { SetCameraLocation(CameraLocation::Default); }
    void LeftCameraEnable() { SetCameraLocation(CameraLocation::Left); }
    void RightCameraEnable() { SetCameraLocation(CameraLocation::Right); }
    void SetLeftCameraKey(bool isOn);
    void SetRightCameraKey(bool isOn);
};

/// On a camera: asks it to keep its depth texture, or not.
class CameraDepth : public Component {
public:
    bool RenderDepth = true;

    void SetCameraDepth();

private:
    void Enabled() override { SetCameraDepth(); }
};

}  // namespace Gameplay
