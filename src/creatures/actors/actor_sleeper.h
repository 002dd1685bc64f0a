#pragma once

#include "creatures/hero/wake_up_zone.h"

namespace Gameplay {

/// An actor's deep sleep, which only the hero's megaphone ends.
class ActorSleeper : public WakeUpZone {
public:
    Event<> OnFallAsleepEvent;
    Event<> OnWakeUpEvent;

    void FallAsleep();

private:
    void StrikePose(Hero& hero) override;
    void WakeUp() override { OnWakeUpEvent(); }
};

}  // namespace Gameplay
