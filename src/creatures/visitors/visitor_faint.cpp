/*
 * Switches a visitor's eyes to dead when it faints and back to default when it wakes, raising the
 * matching event afterwards.
 */
#include "creatures/visitors/visitor_faint.h"

#include "creatures/hero/hero.h"
#include "creatures/visitors/eye_switcher.h"

namespace Gameplay {

void VisitorFaint::Fainting() {
    ActivateTrigger();
    EyeSwitcher->EnableDeadEyes();
    OnFaintEvent();
}

void VisitorFaint::StrikePose(Hero& hero) {
    hero.SetPouringAnimActive();
}

void VisitorFaint::WakeUp() {
    EyeSwitcher->EnableDefaultEyes();
    OnStandUpEvent();
}

}  // namespace Gameplay
