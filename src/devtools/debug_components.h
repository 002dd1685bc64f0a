#pragma once

#include "engine/physics/collider.h"
#include "locations/camera/camera_rotator.h"
#include "ui/buttons/my_button.h"

namespace Utils {

class DebugLocationLoader : public Component {
public:
    std::string LocationId;

    /// Goes there whether it is bought or not.
    void UploadTheSelectedLocation();
};

class DebugTimeScaleChanger : public Component {
public:
    bool Active = false;
    float TimeScaleUp = 1;

    /// The physics step grows with the scale. A scale of 0 or less stops time and leaves the step as it is.
    void SetTimeScale(float scale);
};

class DebugBuying : public Component {};

}  // namespace Utils

namespace InnerDebug {

class CheatMoney : public Component {
public:
    int Value = 100;
    Ref<MyButton> Button;

private:
    void FirstFrame() override;
};

}  // namespace InnerDebug

namespace Gameplay {

/// A zone in which the camera looks from another side.
class CameraTestScript : public Component, public ContactListener {
public:
    Gameplay::CameraLocation CameraLocation = CameraLocation::Default;
    LayerMask HeroMask;

private:
    void TriggerEntered(Collider& other) override { TurnCamera(other, CameraLocation); }
    void TriggerExited(Collider& other) override { TurnCamera(other, CameraLocation::Default); }
    void TurnCamera(const Collider& other, Gameplay::CameraLocation side) const;
};

}  // namespace Gameplay
