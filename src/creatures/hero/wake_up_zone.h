#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace UI {
class CircleTutor;
}

namespace Gameplay {

class Hero;
class HeroTrigger;

/// The ring around someone who is out cold. The hero steps in, is held there for a while, and brings them round.
class WakeUpZone : public Component {
public:
    Ref<HeroTrigger> Trigger;
    /// Optional.
    Ref<UI::CircleTutor> CircleTutor;
    float WakeUpDelay = 1.5f;

    /// Waits for one entry of the hero.
    void ActivateTrigger();

private:
    virtual void StrikePose(Hero& hero) = 0;
    virtual void WakeUp() = 0;

    void Disabled() override { DeactivateTrigger(); }

    void DeactivateTrigger();
    void StartWakeUp(Hero& hero);
    Routine WakeUpRoutine(Ref<Hero> hero);

    bool _isWaiting = false;
};

}  // namespace Gameplay
