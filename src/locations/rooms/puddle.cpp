/*
 * Grows a puddle on the floor and shrinks it again while the hero mops. Spill marks it active at
 * once but arms the trigger only when it is fully grown. The trigger starts Mop, which ends in
 * CleanUp, where the trigger is disarmed and the end announced.
 */
#include "locations/rooms/puddle.h"

#include "creatures/hero/hero.h"
#include "creatures/hero/hero_chore.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/tweens/tweens.h"
#include "locations/rooms/hero_trigger.h"
#include "ui/pointers/circle_tutor.h"

namespace Gameplay {
namespace {

void SwitchOnAndPlay(ParticleSystem& particles) {
    particles.Object().SetActive(true);
    particles.Play();
}

}  // namespace

void PuddleVFX::Created() {
    BubbleParticle->Stop();
    CleanUpParticle->Stop();
}

void PuddleVFX::EnableBubbles(bool value) {
    value ? SwitchOnAndPlay(*BubbleParticle) : BubbleParticle->Stop();
}

void PuddleVFX::CleanUp() {
    SwitchOnAndPlay(*CleanUpParticle);
}

void Puddle::Created() {
    Model->SetLocalScale(0).SetActive(false);
    Trigger->OnHeroEnter.Add(this, [this](Hero& hero) {
        // Entering the zone again during the mopping must not start a second routine on the same
        // model.
        if (!_cleaningRoutine.IsRunning()) _cleaningRoutine = StartRoutine(Mop(hero));
    });
}

void Puddle::Spill(Action<> callback) {
    const auto grown = [this, callback = std::move(callback)] {
        callback();
        Trigger->Enable(true);
    };
    _isActive = true;
    // A scaling still under way from before would otherwise work against the new growth.
    Tweens::Kill(*Model);
    Model->SetLocalScale(0).SetActive(true);
    Tweens::Scale(*Model, 1, SpillingTime).SetDelay(SpillDelay).OnComplete({this, grown});
    CircleTutor->StartWave(3);
}

Routine Puddle::Mop(Ref<Hero> hero) {
    CircleTutor->StopWave();
    {
        // The chore lives until the end of this block, so it is over before CleanUp raises its
        // event.
        const HeroChore chore(*this, *hero, HeroChore::Pose::Cleaning);
        Vfx->EnableBubbles(true);
        for (float cleaned = 0; cleaned < 1;) {
            chore.ShowProgress(cleaned);
            cleaned += Time::Delta() * CleaningSpeed;
            co_await NextFrame();
            // The last step can overshoot: at 1.02 the scale would be -0.02 without the clamp.
            Model->SetLocalScale(1 - Clamp01(cleaned));
            chore.PullHeroTowards(Model->Position());
        }
    }
    CleanUp();
}

void Puddle::CleanUp() {
    Vfx->EnableBubbles(false);
    Vfx->CleanUp();
    Trigger->Enable(false);
    _isActive = false;
    // Raised last, so that listeners find the puddle inactive and its trigger off.
    OnCleanUpEvent();
}

}  // namespace Gameplay
