#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

/// A small generator whose numbers depend on nothing but its seed. What is only for show (particles, scenery) keeps
/// one of its own, so that it cannot change how the game goes.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// In 0..1.
    float Value();
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    /// Both ends are included.
    float Range(float min, float max);
    Vec2 InsideUnitCircle();
    Quat Rotation();

private:
    std::uint64_t _state;
};

/// The run's generator, seeded by whoever starts the run.
RandomSource& Random();

}  // namespace Engine
