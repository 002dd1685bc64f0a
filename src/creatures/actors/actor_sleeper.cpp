/*
 * Arms the wake-up trigger when deep sleep starts, and poses the hero for the waking.
 */
#include "creatures/actors/actor_sleeper.h"

#include "creatures/hero/hero.h"

namespace Gameplay {

void ActorSleeper::FallAsleep() {
    ActivateTrigger();
    OnFallAsleepEvent();
}

void ActorSleeper::StrikePose(Hero& hero) {
    hero.SetWakingAnimActive();
}

}  // namespace Gameplay
