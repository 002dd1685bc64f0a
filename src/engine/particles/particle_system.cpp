/*
 * Ages, moves and replaces the particles of systems that still emit or have some in the air.
 * `Play` sends the burst and starts the steady flow. `Update` moves what exists and drops what is
 * too old before it emits what time and movement have earned, so a new particle is left at age 0
 * in its first frame.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// A jump across the location must not leave a trail.
constexpr float LongestStride = 1;

RunStatic<RandomSource> chance;

}  // namespace

void ParticleSystem::UpdateAll() {
    ForEach([](ParticleSystem& system) {
        if (system.IsPlaying()) system.Update();
    });
}

void ParticleSystem::Enabled() {
    Listed::Enabled();
    if (PlaysOnEnable) Play();
}

void ParticleSystem::Disabled() {
    Listed::Disabled();
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled()) return;
    _isEmitting = Source.PerSecond > 0 || Source.PerUnit > 0;
    // Movement from before the start must not count as a stride.
    _lastPosition = Object().Position();
    for (int i = 0; i < Source.Burst; ++i) Emit();
}

void ParticleSystem::Update() {
    const float delta = Time::Delta();
    for (Particle& particle : _particles) {
        particle.Age += delta;
        particle.Velocity.y -= Source.Gravity * delta;
        // The clamp stops a particle at worst; without it a long frame could turn its velocity
        // round.
        particle.Velocity *= 1 - Clamp01(Source.Drag * delta);
        particle.Position += particle.Velocity * delta;
        particle.Angle += particle.Spin * delta;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    if (!_isEmitting) return;

    const float stride = Distance(std::exchange(_lastPosition, Object().Position()), Object().Position());
    _owed += Source.PerSecond * delta + (stride < LongestStride ? Source.PerUnit * stride : 0);
    // The fraction carries over: 30 a second at 0.02 s owes 0.6, then 1.2, which sends one and
    // leaves 0.2.
    for (; _owed >= 1; --_owed) Emit();
}

void ParticleSystem::Emit() {
    const Vec2 offset = chance->InsideUnitCircle() * Source.Radius;
    // Tilts away from forward first, then rolls about that axis. The square root keeps directions
    // from crowding around the middle: a draw of 0.25 tilts by half the spread.
    const Quat stray =
        Euler(0, 0, chance->Range(0.f, 360.f)) * Euler(Source.SpreadDegrees * std::sqrt(chance->Value()), 0, 0);
    const Vec3 direction = Object().Rotation() * LookRotation(Source.Direction) * stray * Axes::Forward;
    _particles.push_back({
        .Position = Object().Position() + Vec3(offset.x, 0, offset.y),
        .Velocity = direction * chance->Range(Source.Speed.x, Source.Speed.y),
        .Colour = Source.Colours[chance->Range(0, static_cast<int>(Source.Colours.size()))],
        .Angle = Degrees(StartRotation),
        .Spin = chance->Range(-Source.Spin, Source.Spin),
        .Age = 0,
        .Life = chance->Range(Source.Life.x, Source.Life.y),
    });
}

}  // namespace Engine
