/*
 * Shapes the things that figures hold, ride or are caged in, by drawing simple solids through a
 * `Pen` at fixed local offsets. Helpers such as `Both`, `Row` and `Around` repeat a shape, so one
 * set of numbers serves a whole symmetrical prop. Nothing is kept between calls. The vehicle code
 * relies on some of these measurements, such as the place of the bicycle's rear wheel.
 */
#include "content/figures/props.h"

#include <array>

namespace Content::Props {

using namespace Palette;

void Mop(Pen pen) {
    const Vec3 foot{0, -0.22, 0.85};
    pen.Rod({0, 0.15, -0.2}, foot, 0.05f, Pine);
    const MeshBuilder head = pen.At(foot);
    Bead(head, {}, 0.13, Sky);
    head.Dome({0, -0.22, 0}, {0.3, 0.22, 0.3}, Bone);
    head.Around(9).Tube({{0, -0.02, 0.05}, {0, -0.1, 0.26}, {0.1, -0.24, 0.42}}, 0.06f, 0.055f, Snow);
}

void Hammer(Pen pen) {
    pen.Rod({0, -0.15, 0.1}, {0, 0.8, 0.1}, 0.06f, Pine);
    // The row is centred on the hammer head, so the gold caps have their middles 0.37 to either
    // side. Each spans 0.31 to 0.43 and so covers an end of the red cylinder, which stops at 0.35.
    Forwards(pen, {0, 0.9, 0.1})
        .Cylinder({0, -0.35, 0}, 0.27f, 0.7f, Red)
        .Row(2, {0, 0.74, 0})
        .Cylinder({0, -0.06, 0}, 0.31f, 0.12f, Gold);
}

void Bucket(Pen pen) {
    const MeshBuilder pail = pen.At({0, -0.25, 0.2});
    pail.Taper({}, 0.28f, 0.4f, 0.6f, Steel).Disc({0, 0.61, 0}, 0.36f, Glowing(Sky, 0.5f));
    pail.Ring({0, 0.6, 0}, 0.4f, 0.045f, Red);
}

void Megaphone(Pen pen) {
    Forwards(pen, {})
        .Taper({}, 0.1f, 0.42f, 0.75f, Red)
        .Ring({0, 0.75, 0}, 0.42f, 0.058f, Snow)
        .Disc({0, 0.76, 0}, 0.36f, Ink);
    pen.Rod({0, -0.1, 0.2}, {0, -0.42, 0.12}, 0.06f, Iron);
}

void Bicycle(Pen pen, int level) {
    // `at` throws for a level outside 0 to 2. The tyres thicken with the level: 0.08, 0.11, then
    // 0.14.
    const Color frame = std::array{Teal, Red, Gold}.at(level);
    const float tyre = 0.08f + 0.03f * static_cast<float>(level);
    const Vec3 crank{0, 0.4, 0}, saddle{0, 0.9, -0.2}, stem{0, 1.3, 0.55};
    // Centred on z = 0.05, the row puts the wheels at -0.75 and 0.85, where the rear stays and the
    // fork below end. Move them together.
    Wheel(pen.At({0, 0.45, 0.05}).Row(2, {0, 0, 1.6}), 0.45f, tyre, Ink, Steel);
    pen.Rod(crank, saddle, 0.07f, frame).Rod(crank, {0, 1.05, 0.62}, 0.08f, frame);
    pen.Both().Tube({crank, {0.14, 0.45, -0.75}, saddle}, 0.05f, 0.05f, frame);
    pen.Both().Tube({{0.14, 0.45, 0.85}, {0.1, 1, 0.64}, stem}, 0.05f, 0.05f, frame);
    pen.Both().Tube({stem, {0.35, 1.36, 0.55}, {0.52, 1.36, 0.36}}, 0.05f, 0.07f, Steel);
    pen.At({0, 0.45, 0.05})
        .Row(2, {0, 0, 1.6})
        .At({}, {0, 0, 90})
        .At({}, {0, 35, 0}, {1, 2, 1})
        .Ring({}, 0.5f, 0.058f, frame, 110);
    Bead(pen, saddle, {0.24, 0.1, 0.3}, Walnut);
    pen.Shadow(0.8f, {0, 0, -0.6}).Shadow(0.8f, {0, 0, 0.7});

    const MeshBuilder lamp = pen.At({0, 1.2, 0.85});
    if (level == 0) lamp.Ball({}, 0.15, Glowing(Flame)).Glow({}, 0.6f, Flame.WithAlpha(0.4f));
    if (level == 1) JackOLantern(lamp.At({}, {}, 0.28));
    if (level < 2) return;
    Skull(lamp.At({}, {}, 0.28), Magenta);
    pen.Both().At({0.1, 0.95, -0.7}, {-50, 15, 15}).Slab({}, WingOutline(1), 0.04f, Magenta);
}

void Wagon(Pen pen, Color colour) {
    pen.Block({0, WagonFloor - 0.1, 0}, {1, 0.2, 1.05}, Pine);
    pen.Around(4).Block({0, WagonFloor + 0.08, 0.5}, {1.12, 0.42, 0.14}, colour);
    Wheel(pen.Both().At({0.66, 0.32, 0}), 0.32f, 0.08f, Ink, Gold);
    // The drawbar ends at z = 1, which is the distance that `Towed::Drawbar` keeps between the
    // wagon's middle and the hook.
    pen.Rod({0, 0.42, 0.5}, {0, 0.42, 1}, 0.05f, Iron).Shadow(0.95f);
}

void Gyroscooter(Pen pen) {
    pen.Block({0, 0.32, 0}, {1.2, 0.2, 0.7}, Magenta).Both().Tile({0.26, 0.43, 0}, {0.36, 0.5}, Night);
    const MeshBuilder wheel = Sideways(pen.Both(), {0.6, 0.36, 0});
    wheel.Cylinder({}, 0.36f, 0.26f, Ink).Disc({0, 0.27, 0}, 0.22f, Glowing(Ice));
    pen.Both()
        .Dome({0.72, 0.48, 0}, {0.22, 0.32, 0.42}, Magenta)
        .Box({0.28, 0.32, 0.35}, {0.3, 0.08, 0.04}, Glowing(Ice));
    pen.LightPool({}, 1.5f, Sky.WithAlpha(0.5f));
}

void Cage(Pen pen) {
    pen.Taper({}, 1, 0.92f, 0.14f, Iron).Ring({0, 1.9, 0}, 0.86f, 0.058f, Gold).Ring({0, 0.2, 0}, 0.86f, 0.058f, Gold);
    // Eight bars stand 45 degrees apart. Half a step of turn, 22.5, leaves a gap at the very
    // front, where the lock hangs, instead of a bar behind it.
    pen.At({}, {0, 22.5, 0})
        .Around(8)
        .Tube({{0, 0.1, 0.86}, {0, 1.9, 0.86}, {0, 2.35, 0.6}, {0, 2.55, 0}}, 0.045f, 0.04f, Steel);
    Forwards(pen, {0, 2.72, 0}).Ring({}, 0.16f, 0.05f, Gold);
    pen.Block({0, 0.5, 0.92}, {0.5, 0.42, 0.18}, Gold).Shadow(1.4f);
    Smile(pen, {0, 0.66, 0.92}, 0.17f, 0.05f, Steel, 180);
    Spot(pen, {0, 0.5, 1.02}, {0.06, 0.1}, Ink);
}

}  // namespace Content::Props
