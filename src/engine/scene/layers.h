#pragma once

#include <cstdint>
#include <initializer_list>

namespace Engine {

/// One of 32 groups of scene objects; 0 unless set.
using Layer = int;

/// A set of layers; all of them by default.
struct LayerMask {
    std::uint32_t Bits = ~0u;

    static constexpr LayerMask All() { return {}; }
    static constexpr LayerMask None() { return {0}; }
    static constexpr LayerMask Of(std::initializer_list<Layer> layers) {
        LayerMask mask = None();
        for (const Layer layer : layers) mask.Bits |= 1u << layer;
        return mask;
    }

    constexpr bool Contains(Layer layer) const { return (Bits >> layer & 1) != 0; }
};

}  // namespace Engine
