#pragma once

#include <vector>

#include "content/modelling/parts.h"
#include "engine/core/area.h"
#include "engine/core/function_ref.h"
#include "engine/core/random.h"

// What all of the scenery is drawn with. Whatever has a front faces -z, towards the camera.
namespace Content::Scenery {

using namespace Palette;

using Prop = void (*)(Pen);
using Outline = std::vector<Vec2>;
using Colours = std::vector<Color>;

constexpr Color Rgb(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

inline constexpr Color Candlelight = Rgb(0xffb347);

inline const Colours PartyColours{Red, Lemon, Teal, Pink, Blue, Orange};

/// Takes the items in turn, for any index.
template <class T>
const T& Cycle(const std::vector<T>& items, int index) {
    const int count = static_cast<int>(items.size());
    return items[(index % count + count) % count];
}

/// Like `MeshBuilder::Row` and `Around`, for copies that differ by their index.
void Along(Pen pen, int count, const Vec3& step, FunctionRef<void(Pen, int)> draw);
void Round(Pen pen, int count, FunctionRef<void(Pen, int)> draw);

/// Lays panels and decals on the floor, their top to the north. Each layer lies over the ones before it.
MeshBuilder OnFloor(Pen pen, const Vec2& place, int layer, float turn = 0);
/// Draws over what `pen` has drawn on a wall.
MeshBuilder Over(Pen pen, int layers = 1);

/// Centred on the origin.
Outline Oval(float width, float height, int corners = 14);
Outline Circle(float radius, int corners = 14);
Outline Diamond(float width, float height);
Outline BatOutline(float span);
/// A slice of a disc, from the origin along +y.
Outline Wedge(float radius, float degrees);

}  // namespace Content::Scenery
