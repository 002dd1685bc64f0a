#pragma once

#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/core/random.h"
#include "engine/scene/listed.h"

namespace Engine {

/// What a particle system sends out. A pair of numbers is a range to draw from, unless said otherwise.
struct Emitter {
    Sprite Picture = Sprite::Glow();
    /// Sent at once by `Play`.
    int Burst = 0;
    /// Sent each second, and for each unit that the object moves, until `Stop`.
    float PerSecond = 0;
    float PerUnit = 0;
    Vec2 Life{0.6f, 1};
    Vec2 Speed{1, 2};
    /// In the object's space.
    Vec3 Direction{0, 1, 0};
    float SpreadDegrees = 180;
    /// Of the disc on which they start.
    float Radius = 0;
    float Gravity = 0;
    /// The share of its speed that a particle loses each second.
    float Drag = 0;
    /// At birth and at death.
    Vec2 Size{0.4f, 0.4f};
    /// The greatest, in degrees a second either way.
    float Spin = 0;
    /// Each particle takes one.
    std::vector<Color> Colours{Color::White()};
    bool IsAdditive = false;
    /// Lies on the floor instead of facing the camera.
    bool IsFlat = false;
};

/// Particles are for show: they draw their own random numbers, and stay where they are born when the object moves.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        Color Colour;
        float Angle;
        float Spin;
        float Age;
        float Life;
    };

    /// For the frame loop.
    static void UpdateAll();

    explicit ParticleSystem(Emitter emitter) : Source(std::move(emitter)) {}

    Emitter Source;
    bool PlaysOnEnable = false;
    /// The angle, in radians, at which new particles start.
    float StartRotation = 0;

    /// Does nothing while the object is off.
    void Play();
    /// What is in the air lives on.
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }

private:
    void Enabled() override;
    void Disabled() override;

    void Update();
    void Emit();

    std::vector<Particle> _particles;
    Vec3 _lastPosition;
    float _owed = 0;
    bool _isEmitting = false;
};

}  // namespace Engine
