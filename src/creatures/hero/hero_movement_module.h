#pragma once

#include "engine/core/math.h"
#include "foundation/state_machine.h"

namespace Gameplay {

class Hero;

/// Steers the hero's body from the joystick in every physics step, and paces the walk to match.
class HeroMovementModule : public Module<Hero> {
public:
    float Speed = 5;
    float RotationSpeed = 10;
    /// How far the walk's pace moves towards the stick's push in one step.
    float AnimatorMovementChangeSpeed = 0.05f;

    void Init(Hero& hero) override;
    void FixedUpdate() override;

    void SetBicycleActive(bool isActive, int bicycleLevel);
    void SetGyroscooterActive(bool isActive);
    bool IsMoving() const;

private:
    void ReadSpeedImprovement();
    void Animate(float push);

    Vec3 _direction;
    float _speedModifier = 1;
    float _bicycleSpeedModifier = 1;
    float _gyroscooterSpeedModifier = 1;
    bool _bicycleIsActive = false;
};

}  // namespace Gameplay
