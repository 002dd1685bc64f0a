#pragma once

#include <vector>

#include "engine/core/area.h"
#include "engine/core/function_ref.h"
#include "engine/core/random.h"
#include "engine/rendering/mesh_builder.h"
#include "foundation/namespaces.h"

// What all of the scenery is drawn with. Whatever has a front faces -z, towards the camera.
namespace Content::Scenery {

using Pen = const MeshBuilder&;
using Prop = void (*)(Pen);
using Outline = std::vector<Vec2>;
using Colours = std::vector<Color>;

constexpr Color Rgb(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

inline constexpr Color Gold = Rgb(0xffc23d);
inline constexpr Color Ivory = Rgb(0xfff1d6);
inline constexpr Color Soot = Rgb(0x1d1233);
inline constexpr Color Iron = Rgb(0x39325c);
inline constexpr Color Steel = Rgb(0xaebbdc);
inline constexpr Color Granite = Rgb(0x8d8bb8);
inline constexpr Color Oak = Rgb(0xb8743c);
inline constexpr Color Walnut = Rgb(0x6b3a2c);
inline constexpr Color Scarlet = Rgb(0xe0294f);
inline constexpr Color Tangerine = Rgb(0xff8420);
inline constexpr Color Lemon = Rgb(0xffe25e);
inline constexpr Color Venom = Rgb(0x8dff4f);
inline constexpr Color Ivy = Rgb(0x2f9e5c);
inline constexpr Color Lagoon = Rgb(0x27d0c4);
inline constexpr Color Azure = Rgb(0x3f8cff);
inline constexpr Color Moonlight = Rgb(0xa9e4ff);
inline constexpr Color Orchid = Rgb(0xa35cf0);
inline constexpr Color Candy = Rgb(0xff7ab8);
inline constexpr Color Candlelight = Rgb(0xffb347);

inline const Colours PartyColours{Scarlet, Lemon, Lagoon, Candy, Azure, Tangerine};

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
Outline Star(float radius, int points = 5, float waist = 0.48f);
Outline Bat(float span);
/// A slice of a disc, from the origin along +y.
Outline Wedge(float radius, float degrees);
/// Standing on the origin, with a round top.
Outline Arch(float width, float height);

}  // namespace Content::Scenery
