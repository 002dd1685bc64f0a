/*
 * Turns progress in time into progress in value, by a named ease or by a curve through keys. A
 * named ease is found by arithmetic on its enum value, so each family must keep its three forms
 * together, in the order in, out, in-out.
 */
#include "engine/tweens/ease.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace Engine {
namespace {

float InBounce(float time) {
    const auto hop = [t = 1 - time](float middle, float depth) {
        return depth - 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f);
    };
    return std::max({hop(0, 1), hop(1.5f, 0.25f), hop(2.25f, 0.0625f), hop(2.625f, 0.015625f)});
}

/// The "in" form of each family, in the order of `Ease`. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 9> InForms{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((10 * t - 10.75f) * 2 * Pi / 3); },
    InBounce,
};

}  // namespace

float Evaluate(Ease ease, float time) {
    time = Clamp01(time);
    // The formulas can miss the ends: InExpo gives 2^-10, about 0.001, at 0.
    if (ease == Ease::Linear || time == 0 || time == 1) return time;
    // OutQuad is 5, so index 4 gives family 1 and remainder 1; at 0.25 the result is 1 - 0.75 *
    // 0.75 = 0.4375.
    const int index = static_cast<int>(ease) - 1;
    const auto in = InForms[index / 3];
    switch (index % 3) {
        case 0: return in(time);
        case 1: return 1 - in(1 - time);
        default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return Clamp01(time);
    // Finds the first key later than `time`, so `span` is above zero even where keys share a time.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin()) return _keys.front().Value;
    if (next == _keys.end()) return _keys.back().Value;

    const Key& from = next[-1];
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    // Bends the line to the slopes of the keys; it is 0 at both ends, so the values there still
    // hold.
    const float bend = span * t * (1 - t) * (from.Slope * (1 - t) - next->Slope * t);
    return LerpUnclamped(from.Value, next->Value, SmoothStep(t)) + bend;
}

}  // namespace Engine
