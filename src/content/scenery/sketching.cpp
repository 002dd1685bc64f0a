/*
 * Places copies of a drawing, stacks flat pieces in thin layers and computes outlines. The placing
 * functions hand on a moved pen, and the outline functions return corners for slabs and decals.
 * The round outlines all take their points from `OnDial`, so they share one direction and starting
 * point.
 */
#include "content/scenery/sketching.h"

#include <cmath>

namespace Content::Scenery {
namespace {

constexpr float LayerThickness = 0.003f;

/// Clockwise from the top.
Vec2 OnDial(float degrees) {
    return {std::sin(Radians(degrees)), std::cos(Radians(degrees))};
}

}  // namespace

void Along(Pen pen, int count, const Vec3& step, FunctionRef<void(Pen, int)> draw) {
    // Offsets are centred on the pen: three copies stand at -1, 0 and 1 steps, four at -1.5 to
    // 1.5.
    for (int i = 0; i < count; ++i) draw(pen.At(step * (i - (count - 1) / 2.f)), i);
}

void Round(Pen pen, int count, FunctionRef<void(Pen, int)> draw) {
    for (int i = 0; i < count; ++i) draw(pen.At({}, {0, 360.f * i / count, 0}), i);
}

MeshBuilder OnFloor(Pen pen, const Vec2& place, int layer, float turn) {
    // The quarter turn points the front, -z, upwards. `Over` therefore raises a pen from here, and
    // negative layers go below the floor.
    return pen.At({place.x, layer * LayerThickness, place.y}, {90, turn, 0});
}

MeshBuilder Over(Pen pen, int layers) {
    return pen.At({0, 0, -layers * LayerThickness});
}

Outline Oval(float width, float height, int corners) {
    Outline outline;
    for (int i = 0; i < corners; ++i) outline.push_back(OnDial(360.f * i / corners) * Vec2(width, height) / 2.f);
    return outline;
}

Outline Circle(float radius, int corners) {
    return Oval(2 * radius, 2 * radius, corners);
}

Outline Diamond(float width, float height) {
    return Oval(width, height, 4);
}

Outline BatOutline(float span) {
    const Outline wing{{0.1, 0.34}, {0.17, 0.12}, {0.55, 0.36}, {1, 0.08}, {0.68, 0}, {0.55, -0.2}, {0.28, -0.13}};
    Outline outline{{0, 0.2}};
    outline.insert(outline.end(), wing.begin(), wing.end());
    outline.push_back({0, -0.38});
    // The left wing runs backwards, so that the outline continues from the tail to the head
    // without crossing itself. Wing tips at ±1 become ± half the span.
    for (auto corner = wing.rbegin(); corner != wing.rend(); ++corner) outline.push_back({-corner->x, corner->y});
    for (Vec2& corner : outline) corner *= span / 2;
    return outline;
}

Outline Wedge(float radius, float degrees) {
    return {{0, 0}, OnDial(-degrees / 2) * radius, OnDial(0) * radius, OnDial(degrees / 2) * radius};
}

}  // namespace Content::Scenery
