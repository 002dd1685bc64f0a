/*
 * Keeps the ride's time in the statistics and leans the hero's model while he rides.
 */
#include "creatures/vehicles/gyroscooter.h"

#include "creatures/hero/hero.h"
#include "foundation/data/statistics.h"
#include "foundation/locator.h"
#include "ui/input/input_manager.h"

namespace Gameplay {

float Gyroscooter::TimeRemaining() const {
    return Statistics::GyroscooterTimeLeft();
}

void Gyroscooter::SetTimeRemaining(float seconds) {
    Statistics::SetGyroscooterTimeLeft(seconds);
}

void Gyroscooter::Disable() {
    Vehicle::Disable();
    // Tilting stops with the ride, so the model would otherwise keep its last lean.
    Locator::Hero()->Model->SetLocalRotation(Euler(0, 0, 0));
}

void Gyroscooter::Frame() {
    if (IsActive()) TiltHero();
    Vehicle::Frame();
}

void Gyroscooter::TiltHero() const {
    // Input of length 0.5 gives 10 of the default 20 degrees; lengths above 1 count as 1.
    const float tilt = GyroscooterAdditionalRotation * Clamp01(Length(InputManager::Instance()->CurrentDirection()));
    SceneObject& model = *Locator::Hero()->Model;
    model.SetLocalRotation(Lerp(model.LocalRotation(), Euler(tilt, 0, 0), GyroscooterLerpValue));
}

}  // namespace Gameplay
