/*
 * Passes on a hero's entering and leaving of a zone, and switches the zone's collider together
 * with its armed flag.
 */
#include "locations/rooms/hero_trigger.h"

#include "creatures/hero/hero.h"

namespace Gameplay {

void HeroTrigger::Created() {
    _collisionEvents.emplace(*Checker);
    _collisionEvents->OnTargetTriggerEnteredEvent.Add(this, [this](Hero& hero) { OnHeroEnter(hero); });
    _collisionEvents->OnTargetTriggerExitEvent.Add(this, [this](Hero& hero) {
        if (_isArmed) OnHeroExit(hero);
    });
    // Brings the collider in line with the flag, which an earlier Enable may already have set.
    Enable(_isArmed);
}

void HeroTrigger::Enable(bool value) {
    _isArmed = value;
    Checker->Object().Get<Collider>()->SetEnabled(value);
}

}  // namespace Gameplay
