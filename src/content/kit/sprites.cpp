/*
 * Paints the interface's sprites from layered shapes. Each function describes its picture as
 * coats, listed from the lowest to the topmost, and passes them to `Painted`, which reuses a
 * sprite that already has its name. So whatever changes a picture, such as a colour or a state,
 * must also change its name. The common look comes from a dark `Ink` shape underneath, a shaded
 * body and a lighter face on top.
 */
#include "content/kit/sprites.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/canvas/sprite_art.h"

namespace Content::Sprites {
namespace {

using namespace Palette;
using namespace Shapes;

constexpr Color Gloss = Color::White().WithAlpha(0.22f);

// Alpha is not part of the name, so two colours that differ in nothing else share the sprite that
// was painted first.
std::string NameOf(const char* kind, Color colour) {
    return fmt::format("{} {} {} {}", kind, colour.R, colour.G, colour.B);
}

/// Paints a name the first time that it is asked for.
Sprite Painted(const std::string& name, Vec2 size, float border, std::vector<Coat> coats) {
    const Sprite known(name);
    // A name without coats has not been painted yet. For a known name the new size, border and
    // coats are ignored, so changed art under an old name would not appear. The caller builds the
    // coats each time; just the painting is saved.
    return known.Art().Coats.empty() ? PaintSprite({name, size, std::move(coats), border}) : known;
}

Shape Square(float side, float radius) {
    return RoundRect({}, Vec2(side), radius);
}

/// White strokes with the interface's dark outline.
std::vector<Coat> Outlined(const Shape& shape) {
    return {{Grown(shape, 3.5f), Ink}, {shape, Color::White()}};
}

Shape Star(Vec2 center, float radius) {
    std::vector<Vec2> corners;
    // Even corners lie on the outer radius and odd ones at 0.48 of it, 36 degrees apart. With the
    // sine in x and the cosine in y, corner 0 points straight up.
    for (int corner = 0; corner < 10; ++corner) {
        const float angle = static_cast<float>(corner) * Pi / 5;
        corners.push_back(center +
                          Vec2(std::sin(angle), std::cos(angle)) * (corner % 2 == 0 ? radius : radius * 0.48f));
    }
    return Polygon(std::move(corners));
}

Color Lit(Color colour) {
    return Lerp(colour, Color::White(), 0.2f);
}

}  // namespace

Sprite Panel() {
    // The outer corner ends 33 units from the sprite's edge, 1 of gap and 32 of radius, so the
    // border of 40 holds all of it.
    return Painted("panel", {96, 96}, 40,
                   {{Square(94, 32), Ink},
                    {Square(84, 27), Color::Hex(0x9d6bf5), Color::Hex(0x5a2fae)},
                    {Square(75, 23), Color::Hex(0x43268a), Color::Hex(0x341c70)}});
}

Sprite Card() {
    // The face is 5 units lower than the square beneath it and moved up by half of that. Their top
    // edges meet at 28, and the darker square shows as a lip along the bottom.
    return Painted("card", {64, 64}, 26,
                   {{Square(62, 21), Ink},
                    {Square(56, 18), Color::Hex(0x4f30a0)},
                    {RoundRect({0, 2.5}, {56, 51}, 18), Color::Hex(0x7650d8), Color::Hex(0x6440c2)}});
}

Sprite Well() {
    return Painted("well", {48, 48}, 20, {{Square(46, 16), Ink.WithAlpha(0.62f)}});
}

Sprite Pill() {
    // The radius is half the side, so the ends are full half circles.
    return Painted("pill", {56, 56}, 27,
                   {{Square(54, 27), Ink}, {Square(47, 23.5), Color::Hex(0x47318a), Color::Hex(0x2b1d5c)}});
}

Sprite Key(Color colour) {
    // The face is 6 units lower than the body and raised by 3, which leaves the whole lip at the
    // bottom. `AddCaption` raises its text by the same 3.
    return Painted(NameOf("key", colour), {64, 64}, 24,
                   {{Square(62, 19), Ink},
                    {Square(55, 15.5), colour.Shaded(0.62f)},
                    {RoundRect({0, 3}, {55, 49}, 15.5), Lit(colour), colour},
                    {RoundRect({0, 19.5}, {42, 8}, 4), Gloss}});
}

Sprite Tab(bool isActive) {
    const Color colour = isActive ? Blue : Plum;
    // The state enters the name through the colour, so the two states need different colours.
    return Painted(NameOf("tab", colour), {212, 58}, 0,
                   {{RoundRect({}, {210, 56}, 19), Ink},
                    {RoundRect({}, {203, 49}, 15.5), colour.Shaded(0.62f)},
                    {RoundRect({0, 3}, {203, 43}, 15.5), Lit(colour), colour}});
}

Sprite Disc(Color colour) {
    return Painted(NameOf("disc", colour), {64, 64}, 0,
                   {{Circle({}, 31), Ink},
                    {Circle({}, 27), colour.Shaded(0.62f)},
                    {Circle({0, 2}, 25), Lit(colour), colour},
                    {RoundRect({0, 18}, {22, 7}, 3.5), Gloss}});
}

Sprite Alert() {
    return Painted("alert", {40, 40}, 0,
                   {{Circle({}, 19), Ink},
                    {Circle({}, 15.5), Lit(Red), Red},
                    {Union({Line({0, 8}, {0, -1}, 6), Circle({0, -9}, 3.2f)}), Color::White()}});
}

Sprite Switch(bool isOn) {
    const Vec2 knob{isOn ? 18 : -18, 0};
    // The colours here depend on the state alone, so two fixed names are enough.
    return Painted(isOn ? "switch on" : "switch off", {88, 52}, 0,
                   {{RoundRect({}, {86, 50}, 25), Ink},
                    {RoundRect({}, {79, 43}, 21.5), isOn ? Confirm : Unavailable},
                    {Circle(knob, 19), Ink},
                    {Circle(knob, 16), Snow, Steel}});
}

Sprite BarTrack() {
    return Painted("bar track", {32, 32}, 15, {{Square(31, 15.5), Ink}, {Square(24, 12), Night}});
}

Sprite BarFill(Color colour) {
    // Side and radius match the track's outer shape, so the round ends run parallel. Lit twice,
    // the upper colour is 36 per cent of the way to white, since the second step takes a fifth of
    // what the first left.
    return Painted(NameOf("bar", colour), {32, 32}, 15, {{Square(31, 15.5), Lit(Lit(colour)), colour.Shaded(0.9f)}});
}

Sprite Stars(Color colour) {
    std::vector<Coat> coats;
    // Five stars, 40 units apart. With its outline each reaches about 19 from its centre, so
    // neighbours do not touch and the outer ones end just inside the width of 200.
    for (const float x : {-80.f, -40.f, 0.f, 40.f, 80.f}) {
        // A star reaches 14 up but about 11 down, so it is lowered by 1.5 to look centred.
        const Shape star = Star({x, -1.5f}, 14);
        coats.push_back({Grown(star, 5), Ink});
        coats.push_back({Grown(star, 2), Lit(colour), colour});
    }
    return Painted(NameOf("stars", colour), {200, 40}, 0, std::move(coats));
}

Sprite Cross() {
    return Painted("cross", {48, 48}, 0,
                   Outlined(Union({Line({-13, -13}, {13, 13}, 10), Line({-13, 13}, {13, -13}, 10)})));
}

Sprite Tick() {
    return Painted("tick", {48, 48}, 0,
                   Outlined(Union({Line({-14, 0}, {-4, -11}, 10), Line({-4, -11}, {14, 12}, 10)})));
}

Sprite Dot() {
    // White, like the ring, the rays and the spot sprites, so that the tint of the image decides
    // the colour.
    return Painted("dot", {128, 128}, 0, {{Circle({}, 63), Color::White()}});
}

Sprite Ring() {
    return Painted("ring", {128, 128}, 0, {{Outline(Circle({}, 57), 9), Color::White()}});
}

Sprite Rays() {
    // Negative values lie inside, and the larger of two values keeps what is inside both shapes.
    // The sine is negative in ten wedges of a full turn, which makes ten rays; the second term
    // ends them at a radius of 38. Multiplying by `reach` lets the value grow outwards with the
    // width of the wedge, and the high softness turns the edges into a long fade.
    const Shape rays = [](Vec2 point) {
        const float reach = Length(point);
        return std::max(std::sin(std::atan2(point.y, point.x) * 10) * reach * 4, (reach - 38) * 2);
    };
    return Painted("rays", {128, 128}, 0, {{.Covers = rays, .Colour = Color::White(), .Softness = 100}});
}

Sprite Arrow() {
    // The arrow points up when it is not rotated.
    const Shape arrow = Polygon({{0, 24}, {21, 0}, {8, 0}, {8, -23}, {-8, -23}, {-8, 0}, {-21, 0}});
    return Painted("arrow", {64, 64}, 0, Outlined(Grown(arrow, 3)));
}

Sprite Bicycle() {
    // Each wheel is a disc of 12.5 with a light disc of 8.5 on it, which leaves a tyre 4 units
    // thick. The frame's outline is painted after the wheels, so it stands out where it crosses
    // them.
    const Shape wheels = Union({Circle({-17, -11}, 12.5), Circle({17, -11}, 12.5)});
    const Shape frame =
        Union({Outline(Polygon({{-17, -11}, {-7, 7}, {11, 7}, {0, -11}}), 4), Line({17, -11}, {9, 16}, 4)});
    const Shape grips = Union({Line({-12, 12}, {-4, 12}, 5), Line({3, 18}, {11, 17}, 4.5)});
    return Painted("bicycle", {64, 64}, 0,
                   {{Grown(wheels, 2), Ink},
                    {wheels, Stone, Iron},
                    {Grown(wheels, -4), Snow, Steel},
                    {Grown(Union({frame, grips}), 1.8f), Ink},
                    {frame, Ice, Teal},
                    {grips, Gold, Orange}});
}

Sprite Wagon() {
    const Shape tub = Grown(Polygon({{-24, 6}, {20, 6}, {16, -10}, {-20, -10}}), 2);
    // Tub and handle are joined before they are grown, so that one outline runs round both without
    // a line between them.
    const Shape body = Union({tub, Line({16, -9}, {28, -9}, 3)});
    const Shape wheels = Union({Circle({-14, -17}, 6.5), Circle({10, -17}, 6.5)});
    return Painted("wagon", {64, 64}, 0,
                   {{Grown(Union({body, wheels}), 2), Ink},
                    {body, Lit(Red), Wine},
                    {Line({-19, 1}, {15, 1}, 2.5), Snow},
                    {wheels, Stone, Iron},
                    {Grown(wheels, -3.5), Gold}});
}

Sprite Gyroscooter() {
    // Looks up the right half for points on either side, so a shape drawn for positive x appears
    // on both.
    const auto mirrored = [](Shape half) -> Shape {
        return [=](Vec2 point) { return half({std::abs(point.x), point.y}); };
    };
    // The polygon reaches past the axis to x = -4. If it ended at 0, its edge would show as a
    // notch in the middle once the deck is mirrored.
    const Shape deck = mirrored(Grown(Polygon({{-4, -9}, {18, -5}, {18, -17}, {-4, -15}}), 3));
    const Shape wheels = mirrored(RoundRect({23, -13}, {12, 28}, 6));
    const Shape guards = mirrored(RoundRect({22, -2}, {15, 11}, 5));
    // The bolt is left out of the mirroring, because its zigzag is not symmetrical.
    const Shape bolt = Polygon({{5, 29}, {-10, 11}, {-1, 11}, {-5, -2}, {10, 17}, {1, 17}});
    return Painted("gyroscooter", {64, 64}, 0,
                   {{Grown(Union({deck, bolt, wheels, guards}), 2), Ink},
                    {deck, Pink, Magenta},
                    {wheels, Stone, Iron},
                    {guards, Lilac, Violet},
                    {mirrored(RoundRect({9, -12}, {10, 3.5}, 1.7f)), Ice},
                    {bolt, Lemon, Orange}});
}

Sprite SpotPlate() {
    return Painted("spot plate", {64, 64}, 24, {{Square(62, 18), Color::White()}});
}

Sprite SpotCorners() {
    // The cross cuts a gap of 12 units into the middle of each side. Growing the corners by 3
    // afterwards rounds the cut ends and narrows the gaps to 6. The border of 39 leaves a strip of
    // 2 in the middle of the 80, which lies wholly within the gap.
    const Shape gaps = Union({RoundRect({}, {12, 100}, 0), RoundRect({}, {100, 12}, 0)});
    const Shape corners = Without(Outline(Square(70, 18), 1), gaps);
    return Painted("spot corners", {80, 80}, 39, {{Grown(corners, 3), Color::White()}});
}

}  // namespace Content::Sprites
