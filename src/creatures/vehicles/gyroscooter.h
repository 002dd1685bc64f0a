#pragma once

#include "creatures/vehicles/vehicle.h"

namespace Gameplay {

/// Speeds the hero up and leans him into the ride. Its origin is carried half of `GyroscooterAdditionalHeight` below
/// the hero's.
class Gyroscooter : public Vehicle {
public:
    Ref<SceneObject> HeroPoint;
    float GyroscooterAdditionalHeight = 0.6f;
    /// The lean at full speed, in degrees.
    float GyroscooterAdditionalRotation = 20;
    /// The share of the way to that lean made up in each frame.
    float GyroscooterLerpValue = 0.1f;

    float TimeRemaining() const override;
    void SetTimeRemaining(float seconds) override;
    void Disable() override;

private:
    void Frame() override;
    void TiltHero() const;
};

}  // namespace Gameplay
