/*
 * Turns the joystick's direction into velocity, rotation and animation in each physics step. The
 * speed is a product of the base value and separate factors for the improvement, the bicycle and
 * the gyroscooter, so switching one leaves the others alone. The direction read at the start of a
 * step is also what IsMoving judges until the next one.
 */
#include "creatures/hero/hero_movement_module.h"

#include <cmath>

#include "creatures/hero/hero.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "foundation/data/definitions.h"
#include "foundation/data/improvements.h"
#include "foundation/helpers/extensions.h"
#include "ui/input/input_manager.h"

namespace Gameplay {
namespace {

/// The walk's pace is left alone while it is this close to the stick's push.
constexpr float PaceTolerance = 0.05f;
/// The share of its velocity by which a body without input is braked on top of being stopped.
constexpr float Braking = 0.5f;

}  // namespace

void HeroMovementModule::Init(Hero& hero) {
    Module::Init(hero);
    ReadSpeedImprovement();
    GameSession::ImprovementsModelHero().OnUpgraded.Add(this, &HeroMovementModule::ReadSpeedImprovement);
}

void HeroMovementModule::FixedUpdate() {
    _direction = ToXZVector3(InputManager::Instance()->CurrentDirection());
    Animate(Length(_direction));

    Rigidbody& body = *Target->Rigidbody;
    const float speed = Speed * _speedModifier * _bicycleSpeedModifier * _gyroscooterSpeedModifier;
    // The change is the gap between the wanted and the current velocity, so the body does not
    // build up speed gradually: wanting 5 while moving at 3 asks for 2.
    body.ChangeVelocity(_direction * speed - body.Velocity());
    // A zero direction gives nothing to face, so a body without input is not turned and keeps its
    // heading.
    if (IsMoving()) {
        body.MoveRotation(Slerp(body.Rotation(), LookRotation(_direction), RotationSpeed * Time::FixedDelta()));
    } else {
        body.ChangeVelocity(-Braking * body.Velocity());
    }
}

void HeroMovementModule::SetBicycleActive(bool isActive, int bicycleLevel) {
    const float gainPerLevel = DefsFacade::I().HeroDef.BicycleSpeedModifierPercentByLevel;
    // Levels count from 0, so the first one already gives a gain: at 0.1 per level, level 0 yields
    // 1.1 and level 2 yields 1.3.
    _bicycleSpeedModifier = isActive ? 1 + gainPerLevel * float(bicycleLevel + 1) : 1;
    _bicycleIsActive = isActive;
    // On the bicycle the animator starts frozen, and Animate then runs it only while the stick is
    // pushed.
    Target->Animator->Speed = isActive ? 0 : 1;
}

void HeroMovementModule::SetGyroscooterActive(bool isActive) {
    _gyroscooterSpeedModifier = isActive ? DefsFacade::I().HeroDef.GyroscooterSpeedModifier : 1;
}

bool HeroMovementModule::IsMoving() const {
    return SquaredLength(_direction) >= 1e-10f;
}

void HeroMovementModule::ReadSpeedImprovement() {
    _speedModifier = GameSession::ImprovementsModelHero().GetValue(ImprovementId::HeroMoveSpeed);
}

void HeroMovementModule::Animate(float push) {
    Animator& animator = *Target->Animator;
    if (_bicycleIsActive) {
        animator.Speed = push > 0 ? 1 : 0;
        return;
    }
    // Read before the flag changes below. A walk that is just starting takes the push as its pace
    // at once, while one under way eases towards it: from 0.5 with a full push of 1, the next pace
    // is 0.55 at the default step.
    const float pace = animator.GetBool("is-move") ? animator.GetFloat("movement-speed") : push;
    animator.SetBool("is-move", push > 0);
    if (push <= 0) return;
    const bool isOff = std::abs(pace - push) >= PaceTolerance;
    animator.SetFloat("movement-speed", isOff ? MoveTowards(pace, push, AnimatorMovementChangeSpeed) : pace);
}

}  // namespace Gameplay
