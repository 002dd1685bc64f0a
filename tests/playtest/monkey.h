#pragma once

#include "engine/core/random.h"
#include "playtest/finger.h"

namespace Playtest {

/// Touches the screen without a thought: taps, double taps and drags, many of them on buttons.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : _random(seed) {}

    /// Once before every frame.
    void Act();

private:
    void BeginGesture();
    Vec2 AnyPoint();
    Vec2 AnyButton();

    RandomSource _random;
    Vec2 _point;
    int _framesLeft = 0;
    int _repeatsLeft = 0;
};

}  // namespace Playtest
