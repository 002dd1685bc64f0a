#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace UI {

class CircleTutor;

}  // namespace UI

namespace Gameplay {

class Hero;
class HeroTrigger;

class PuddleVFX : public Component {
public:
    /// While the hero mops, and when the puddle is gone.
    Ref<ParticleSystem> BubbleParticle;
    Ref<ParticleSystem> CleanUpParticle;

    void EnableBubbles(bool value);
    void CleanUp();

private:
    void Created() override;
};

/// What a visitor leaves on the floor, until the hero mops it up.
class Puddle : public Component {
public:
    Event<> OnCleanUpEvent;
    Ref<SceneObject> Model;
    Ref<HeroTrigger> Trigger;
    Ref<PuddleVFX> Vfx;
    Ref<UI::CircleTutor> CircleTutor;
    float SpillingTime = 0.5f;
    float SpillDelay = 0.2f;
    float CleaningSpeed = 1;

    /// From the spill to the end of the cleaning.
    bool IsActive() const { return _isActive; }
    /// `callback` runs when the puddle has grown; only then can it be mopped.
    void Spill(Action<> callback = {});

private:
    void Created() override;
    Routine Mop(Ref<Hero> hero);
    void CleanUp();

    RoutineHandle _cleaningRoutine;
    bool _isActive = false;
};

/// Names a room's puddle.
class PeeHandler : public Component {
public:
    Ref<Gameplay::Puddle> Puddle;
};

}  // namespace Gameplay
