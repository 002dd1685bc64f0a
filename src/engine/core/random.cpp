/*
 * Produces repeatable random numbers by stepping a 64-bit state and scrambling it. The other draws
 * are all built on `Next`, so adding, removing or reordering a draw changes what later ones give.
 */
#include "engine/core/random.h"

#include <cmath>

#include "engine/core/run_static.h"

namespace Engine {

// SplitMix64. The standard library's distributions differ between compilers, and a seed must give one run anywhere.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    constexpr float Largest = (1 << 24) - 1;
    // The top 24 bits fit a float exactly, and dividing by the largest makes 1 reachable.
    return static_cast<float>(Next() >> 40) / Largest;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened so that the difference cannot overflow. From -2 to 3 the count is 5, giving -2 to 2.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomSource::Range(float min, float max) {
    return Lerp(min, max, Value());
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * Pi);
    // The square root spreads points evenly by area: a quarter fall within half the radius.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Quat RandomSource::Rotation() {
    const float share = Value();
    const float first = Range(0.f, 2 * Pi);
    const float second = Range(0.f, 2 * Pi);
    const float a = std::sqrt(1 - share);
    const float b = std::sqrt(share);
    return {a * std::sin(first), a * std::cos(first), b * std::sin(second), b * std::cos(second)};
}

RandomSource& Random() {
    static RunStatic<RandomSource> source;
    return *source;
}

}  // namespace Engine
