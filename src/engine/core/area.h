#pragma once

#include <glm/common.hpp>

#include "engine/core/math.h"

namespace Engine {

/// An upright rectangle: on the floor its axes are x and z, on a canvas x and y.
struct Area {
    Vec2 Min;
    Vec2 Max;

    static Area Around(const Vec2& center, const Vec2& size) { return {center - size / 2.f, center + size / 2.f}; }
    static Area Between(const Vec2& a, const Vec2& b) { return {glm::min(a, b), glm::max(a, b)}; }

    Vec2 Center() const { return (Min + Max) / 2.f; }
    Vec2 Size() const { return Max - Min; }
    Area Grown(float margin) const { return {Min - margin, Max + margin}; }
    Area Moved(const Vec2& by) const { return {Min + by, Max + by}; }
    bool Contains(const Vec2& p) const { return Min.x <= p.x && p.x <= Max.x && Min.y <= p.y && p.y <= Max.y; }
};

}  // namespace Engine
