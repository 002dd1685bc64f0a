/*
 * Runs one wake-up per activation: the hero's entry disarms the trigger and starts a routine,
 * which holds the hero through a HeroChore while the bar fills. Derived classes supply the pose
 * and what waking up means.
 */
#include "creatures/hero/wake_up_zone.h"

#include "creatures/hero/hero.h"
#include "creatures/hero/hero_chore.h"
#include "engine/core/time.h"
#include "locations/rooms/hero_trigger.h"
#include "ui/pointers/circle_tutor.h"

namespace Gameplay {
namespace {

constexpr float CircleDelay = 3;

}  // namespace

void WakeUpZone::ActivateTrigger() {
    // The flag keeps the calls paired: a repeated activation would otherwise subscribe the handler
    // twice.
    if (std::exchange(_isWaiting, true)) return;
    if (CircleTutor) CircleTutor->StartWave(CircleDelay);
    Trigger->OnHeroEnter.Add(this, &WakeUpZone::StartWakeUp);
    Trigger->Enable(true);
}

void WakeUpZone::DeactivateTrigger() {
    if (!std::exchange(_isWaiting, false)) return;
    if (CircleTutor) CircleTutor->StopWave();
    Trigger->OnHeroEnter.Remove(this, &WakeUpZone::StartWakeUp);
    Trigger->Enable(false);
}

void WakeUpZone::StartWakeUp(Hero& hero) {
    DeactivateTrigger();
    StartRoutine(WakeUpRoutine(hero));
}

Routine WakeUpZone::WakeUpRoutine(Ref<Hero> hero) {
    {
        // The chore lives in its own block so that the input is unlocked and the bar hidden before
        // WakeUp runs.
        const HeroChore chore(*this, *hero);
        StrikePose(*hero);
        hero->TurnTowards(Object().Position());
        for (float elapsed = 0; elapsed < WakeUpDelay;) {
            elapsed += Time::Delta();
            chore.ShowProgress(elapsed / WakeUpDelay);
            co_await NextFrame();
        }
    }
    WakeUp();
}

}  // namespace Gameplay
