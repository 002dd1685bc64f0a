/*
 * Ties particle systems to game moments: faint and sleep effects follow a pair of start and end
 * events, a tool's effect follows its being enabled, and wheel marks are aimed anew each frame.
 */
#include "creatures/effects/creature_effects.h"

#include "creatures/actors/actor.h"
#include "creatures/visitors/visitor_faint.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"

namespace VFX {
namespace {

void PlayBetween(Event<>& start, Event<>& end, ParticleSystem& particles) {
    start.Add(&particles, &ParticleSystem::Play);
    end.Add(&particles, &ParticleSystem::Stop);
}

}  // namespace

void FaintVFX::Created() {
    PlayBetween(Faint->OnFaintEvent, Faint->OnStandUpEvent, *StarsStunnedVFX);
}

void SleepParticle::Created() {
    if (Particles) PlayBetween(Actor->OnFallAsleepEvent, Actor->OnWakeUpEvent, *Particles);
}

void ToolVFX::Enabled() {
    After(RealSeconds(Delay), {Particles, &ParticleSystem::Play});
}

}  // namespace VFX

namespace Visual {

void WheelMarksParticle::Frame() {
    // Adds a half turn to the yaw before converting: 90 degrees becomes 270, about 4.71 radians.
    Marks->StartRotation = Radians(EulerAngles(ParentTransform->Rotation()).y + 180);
}

}  // namespace Visual
