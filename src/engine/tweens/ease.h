#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The progress at `time`, which is clamped to 0..1. Every ease starts at exactly 0 and ends at exactly 1.
float Evaluate(Ease ease, float time);

/// A smooth line through keys that holds its first and last values beyond them. By default it runs straight from
/// (0, 0) to (1, 1).
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        float Slope = 0;
    };

    Curve() = default;
    /// The keys come in the order of their times.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    static Curve EaseInOut() { return {{0, 0}, {1, 1}}; }

    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

}  // namespace Engine
