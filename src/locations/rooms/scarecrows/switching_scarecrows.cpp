/*
 * Plays scares that switch animators, particles or whole objects. Most are undone by Calm, some
 * after a delay, but EnableDisableScarecrow ignores the end of the viewing and restores its
 * targets by its own timer.
 */
#include "locations/rooms/scarecrows/switching_scarecrows.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"

namespace Gameplay {

void AnimatorsScarecrow::SetScaring(bool isScaring) {
    for (Animator* animator : Animators) {
        if (animator) animator->SetBool(IsScareKey, isScaring);
    }
}

void AnimatorsAndParticlesScarecrow::Scare() {
    AnimatorsScarecrow::Scare();
    for (const auto& particles : ParticleSystems) {
        if (particles->Object().IsActiveInHierarchy()) particles->Play();
    }
}

void AnimatorsAndParticlesScarecrow::Calm() {
    AnimatorsScarecrow::Calm();
    After(Seconds(AdditionalStopParticlesDelay), {this, &AnimatorsAndParticlesScarecrow::StopParticles});
}

void AnimatorsAndParticlesScarecrow::StopParticles() {
    for (const auto& particles : ParticleSystems) {
        if (!particles->Object().IsActiveInHierarchy()) continue;
        particles->Stop();
        particles->Clear();
    }
}

void EnableDisableScarecrow::Scare() {
    // A pending restore means that the targets are already flipped, so another scare only restarts
    // the wait. With a delay of 5 seconds, scares at 0 and 3 seconds flip the targets once, and
    // they flip back at 8.
    if (!_restore.IsRunning()) FlipTargets();
    _restore.Stop();
    _restore = After(Seconds(DisableDelay), {this, &EnableDisableScarecrow::FlipTargets});
}

void EnableDisableScarecrow::FlipTargets() {
    for (const auto& target : Targets) target->SetActive(!target->IsActiveSelf());
}

void ParticleScarecrow::Scare() {
    if (Particle) Particle->SetActive(true);
}

void ParticleScarecrow::Calm() {
    if (Particle && IsDisableParticle) Particle->SetActive(false);
}

}  // namespace Gameplay
