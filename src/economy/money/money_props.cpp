/*
 * Carries a pooled money pickup from its spawn to the player's money. A touch starts the fly-up
 * sequence, its callback starts the homing routine, and the end of that pays out and releases the
 * item. If the location goes first, a pickup in flight pays at once unless the run is ending, and
 * any other goes back unpaid. Created sets up the object, while Restart and OnRelease begin and
 * end each spawn. A second component spawns particles when the flight starts.
 */
#include "economy/money/money_props.h"

#include "creatures/hero/hero.h"
#include "economy/money/hero_coins.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/key_value_store.h"
#include "engine/run.h"
#include "engine/tweens/tweens.h"
#include "foundation/colliders/physics_relays.h"
#include "foundation/data/player_saves.h"
#include "foundation/helpers/helper.h"
#include "foundation/locator.h"
#include "foundation/pool/pool.h"
#include "foundation/vibration.h"
#include "locations/location_logic.h"

namespace Gameplay {

void MoneyProps::Absorb(MoneyProps& other) {
    // The value is taken over before the release, since a pickup that restarts from the pool goes
    // back to TemplateValue.
    _currentValue = SaturatingSum(_currentValue, other._currentValue);
    other.Item->Release();
}

void MoneyProps::Created() {
    FlyingTrigger->OnInteract.Add(this, &MoneyProps::OnHeroTouch);
    Item->OnRestart.Add(this, &MoneyProps::Restart);
    Item->OnRelease.Add(this, &MoneyProps::OnRelease);
    Restart();
}

void MoneyProps::FirstFrame() {
    _hasStarted = true;
    JoinLocation();
}

void MoneyProps::Restart() {
    _currentValue = TemplateValue;
    _isFlying = false;
    Tweens::Kill(Object());
    Tweens::Scale(Object().SetLocalScale(0), 1, ScaleUpDuration);
    // While it is being created, the pickup does not know its pool yet and could not go back there.
    if (_hasStarted) JoinLocation();
}

void MoneyProps::JoinLocation() {
    LocationLogic* location = Locator::LocationLogic();
    // With no location to belong to, the pickup goes straight back.
    if (!location) return Item->Release();
    // Bound to _spawn and not to the component, because the object outlives a single spawn;
    // OnRelease renews the token.
    location->OnLocationDestroy.Add(&_spawn, [this] { LeaveWithLocation(); });
}

void MoneyProps::LeaveWithLocation() {
    // What the hero has touched is earned, even if the journey begins before it arrives.
    if (_isFlying && !Run::Current().IsEnding()) return PayOut();
    Item->Release();
}

void MoneyProps::OnRelease() {
    _spawn.Renew();
    // These listeners last for one spawn and have to be added again for the next.
    OnMoneyTaken.Clear();
    Tweens::Kill(Object());
    // The pool keeps rotations, and the next spawn must not lie askew.
    Object().SetLocalRotation(Euler(0, 0, 0));
}

void MoneyProps::OnHeroTouch() {
    // Sets the flag and reads its old value in one step, so a second touch during the flight
    // starts nothing.
    if (std::exchange(_isFlying, true)) return;
    SceneObject& object = Object();
    Tweens::Kill(object);
    const float delay = Random().Range(FlyUpDelayRange.x, FlyUpDelayRange.y);
    Tweens::NewSequence(object)
        .AppendInterval(delay)
        .Append(Tweens::Move(object, object.Position() + Axes::Up * FlyUpDistance, FlyUpDuration))
        .Join(Tweens::LocalRotate(object, Random().Rotation(), FlyUpDuration))
        .Join(Tweens::Scale(object, 1, FlyUpDuration))
        .AppendCallback({this, [this] { StartRoutine(HomingRoutine()); }});
    OnFlyingStarted();
}

Routine MoneyProps::HomingRoutine() {
    Tweens::Kill(Object());
    const Tween shrinking = Tweens::Scale(Object(), 0, ScaleDownDuration);
    // The shrinking sets the length of the flight, not the distance. Each step covers a share of
    // what is left: with a FlySpeed of 5 and a frame of 0.02 seconds, a tenth. The pickup nears
    // the hero ever more slowly, so waiting for an exact arrival might not end.
    while (shrinking.IsActive()) {
        Object().SetPosition(Lerp(Object().Position(), Locator::Hero()->Hips->Position(), FlySpeed * Time::Delta()));
        co_await NextFrame();
    }
    PayOut();
}

void MoneyProps::PayOut() {
    // Stays open until the method returns, so what the listeners of OnMoneyTaken store falls into
    // it too.
    const KeyValueStore::Transaction whole(Prefs());
    PlayerSaves::I().Money.Add(_currentValue);
    FlyCoinsFromHero(NumParticlesForSpawn, CoinsFrom::Hips);
    MyVibration::Haptic(MyHapticTypes::LightImpact);
    // Must come before the release, which clears the listeners.
    OnMoneyTaken();
    Item->Release();
}

void CasePropEx::Created() {
    // Added once for all spawns: unlike OnMoneyTaken, this event is not cleared on release.
    Object().Get<MoneyProps>()->OnFlyingStarted.Add(this, &CasePropEx::Burst);
}

void CasePropEx::Burst() {
    Pool::Instance().Get(ParticlePrefab, Object().Position() + Axes::Up * YOffset);
}

}  // namespace Gameplay
