/*
 * Builds small props out of lathes, tubes, boxes and decals, straight into the mesh behind a pen.
 * A prop is drawn around the pen's origin, so callers choose its place, turn and size by passing a
 * pen they have already moved. Larger props are put together from smaller ones: the candles and
 * the brazier end in `Fire`, and both cord decorations run through `Festoon`. Nothing is kept
 * between calls, so props can be drawn in any order. Lathe profiles read as pairs of radius and
 * height, and flat details need a slightly lower z than the surface they lie on.
 */
#include "content/scenery/props.h"

#include <algorithm>
#include <cmath>

namespace Content::Scenery {
namespace {

/// Draws a cord that sags between hooks, and `hang` at even steps along it.
void Festoon(Pen pen, float width, FunctionRef<void(Pen, int)> hang) {
    // The width is cut into a whole number of swags, at least one, with five links each. A width
    // of 8.4 gives 3 swags and 15 links. The height follows the sine's absolute value, so that odd
    // swags hang down too and the cord is back at hook height on every fifth point. The points
    // nearest the middle of a swag hang 0.3 * sin(72°), about 0.285, below the hooks.
    constexpr int StepsInSwag = 5;
    constexpr float Sag = 0.3f;
    const int steps = StepsInSwag * std::max(1, RoundToInt(width / 2.8f));
    const auto pointAt = [&](int step) {
        return Vec3(width * step / steps - width / 2, -Sag * std::abs(std::sin(Pi * step / StepsInSwag)), 0);
    };
    for (int i = 0; i < steps; ++i) {
        const Vec3 from = pointAt(i);
        const Vec3 to = pointAt(i + 1);
        // The pen sits in the middle of the link and is rolled to its slope, so whatever `hang`
        // draws at the origin touches the cord and tilts with it.
        const MeshBuilder link = pen.At((from + to) / 2.f, {0, 0, Degrees(std::atan2(to.y - from.y, to.x - from.x))});
        link.Box({}, {Distance(from, to), 0.03, 0.03}, Ink);
        hang(link, i);
    }
}

}  // namespace

void Fire(Pen pen, Color colour) {
    pen.Lathe({}, {{0, 0}, {0.09, 0.1}, {0, 0.36}}, Glowing(Lerp(colour, Bone, 0.15f)), 5)
        .Glow({0, 0.15, 0}, 0.6f, colour.WithAlpha(0.3f), 0.45f);
}

void WaxCandle(Pen pen, float height, Color flame) {
    pen.Lathe({}, {{0.1, 0}, {0.1, height}, {0, height}}, Bone.Shaded(0.85f), 7);
    Fire(pen.At({0, height, 0}), flame);
}

void Candles(Pen pen, Color flame) {
    WaxCandle(pen.At({0, 0, 0.12}), 0.6f, flame);
    WaxCandle(pen.At({-0.2, 0, -0.1}), 0.38f, flame);
    WaxCandle(pen.At({0.19, 0, -0.12}), 0.22f, flame);
}

void Candelabra(Pen pen) {
    pen.Lathe({}, {{0.36, 0}, {0.3, 0.1}, {0.07, 0.25}, {0.06, 0.8}, {0.13, 0.9}, {0.06, 1}, {0.06, 1.6}, {0.16, 1.7}},
              Gold, 8);
    pen.Both().Tube({{0, 1.15, 0}, {0.3, 1.1, 0}, {0.45, 1.25, 0}, {0.45, 1.45, 0}}, 0.04f, 0.08f, Gold);
    // The candles start 0.05 below the rim of the stem and 0.03 below the ends of the arms, so
    // that no gap shows under them.
    WaxCandle(pen.At({0, 1.65, 0}), 0.4f);
    WaxCandle(pen.Both().At({0.45, 1.42, 0}), 0.35f);
    pen.Shadow(0.6f).LightPool({}, 1.9f, Candlelight.WithAlpha(0.3f), 0.25f);
}

void Brazier(Pen pen, Color metal, Color flame) {
    // The embers are 0.4 wide at a height of 1.12 and so reach under the rim, whose inner edge is
    // at 0.38. That closes the bowl when it is seen from above.
    pen.Lathe({}, {{0.36, 0}, {0.14, 0.2}, {0.12, 0.7}, {0.45, 1}, {0.48, 1.15}, {0.38, 1.15}}, metal, 9)
        .Lathe({0, 1.12, 0}, {{0.4, 0}, {0, 0.12}}, Glowing(flame), 9)
        .Shadow(0.65f)
        .LightPool({}, 2.1f, flame.WithAlpha(0.3f), 0.3f);
    pen.Around(3).At({0.17, 1.15, 0}, {0, 0, -12}).Lathe({}, {{0.16, 0}, {0.15, 0.15}, {0, 0.5}}, Glowing(flame), 5);
    Fire(pen.At({0, 1.12, -0.05}, {}, 2.3), flame);
}

void Lantern(Pen pen, Color light) {
    pen.At({}, {0, 45, 0})
        .Lathe({}, {{0.24, 0}, {0.2, 0.08}}, Iron, 4)
        .Lathe({0, 0.08, 0}, {{0.18, 0}, {0.28, 0.5}}, Glowing(Lerp(light, Bone, 0.35f)), 4)
        .Lathe({0, 0.58, 0}, {{0.31, 0}, {0.07, 0.17}, {0, 0.36}}, Iron, 4)
        .Glow({0, 0.3, 0}, 0.95f, light.WithAlpha(0.5f), 0.3f);
}

void Pumpkin(Pen pen) {
    const Outline lobe{{0, 0}, {0.2, 0.08}, {0.28, 0.34}, {0.2, 0.62}, {0, 0.7}};
    // Lobes stand 0.24 from the axis but are up to 0.28 in radius, so they overlap in the middle
    // and leave no hole. Seven is odd, so lobes 0 and 6 are neighbours with the same shade.
    Round(pen, 7, [&](Pen side, int i) { side.Lathe({0, 0, 0.24}, lobe, Orange.Shaded(i % 2 ? 0.92f : 1), 6); });
    pen.Tube({{0, 0.55, 0}, {0.02, 0.8, 0}, {0.13, 0.92, 0}}, 0.11f, 0.04f, Moss).Shadow(0.8f);
}

void CarvedPumpkin(Pen pen) {
    JackOLantern(pen.At({0, 0.4, 0}, {0, 180, 0}, 0.5));
    pen.Shadow(0.7f).LightPool({}, 1.7f, Orange.WithAlpha(0.32f), 0.3f);
}

void SmallSkull(Pen pen, Paint eyes) {
    pen.Lathe({}, {{0.15, 0}, {0.17, 0.12}, {0.27, 0.22}, {0.28, 0.36}, {0.18, 0.5}, {0, 0.55}}, Bone, 8);
    // The face lies 0.285 in front of the axis, just beyond the skull's largest radius of 0.28, or
    // the eyes would sink into the bone.
    const MeshBuilder face = pen.At({0, 0.32, -0.285}, {12, 0, 0});
    face.Both().Decal({0.11, 0, 0}, Circle(0.085f, 7), eyes);
    face.Decal({0, -0.15, 0}, {{-0.04, 0}, {0.04, 0}, {0, 0.08}}, Ink);
}

void OldBone(Pen pen) {
    pen.Rod({-0.3, 0.07, 0}, {0.3, 0.07, 0}, 0.05f, Bone);
    pen.Both().Row(2, {0, 0, 0.12}).Dome({0.32, 0.03, 0}, 0.09, Bone);
}

void Barrel(Pen pen) {
    pen.Lathe({}, {{0.36, 0}, {0.45, 0.3}, {0.45, 0.65}, {0.36, 0.95}, {0.31, 0.95}}, Pine, 10)
        .Lathe({0, 0.92, 0}, {{0.33, 0}, {0, 0}}, Walnut, 10)
        .Shadow(0.7f);
    // The hoops start at 0.44 ± 0.21, that is at 0.23 and 0.65. Their radius of 0.462 must stay
    // above the barrel's 0.45 for them to show.
    pen.Row(2, {0, 0.42, 0}).Lathe({0, 0.44, 0}, {{0.462, 0}, {0.462, 0.08}}, Iron, 10);
}

void Crate(Pen pen) {
    pen.Box({0, 0.4, 0}, 0.78, Pine.Shaded(0.8f)).Shadow(0.8f);
    // Planks 0.25 wide at steps of 0.29 leave gaps of 0.04, through which the darker box shows.
    pen.Row(3, {0, 0, 0.29}).Box({0, 0.8, 0}, {0.86, 0.05, 0.25}, Pine);
    pen.Both().Box({0.36, 0.4, -0.38}, {0.14, 0.8, 0.1}, Pine);
    pen.At({0, 0.4, -0.4}, {0, 0, 45}).Box({}, {0.95, 0.13, 0.04}, Pine);
}

void Urn(Pen pen, Color clay, Color band) {
    // The band has to follow the belly just outside the clay. At a height of 0.52 the clay is
    // about 0.398 in radius and the band 0.41. The dark disc at a height of 1 reaches under the
    // lip and passes for the hollow inside, so a new profile needs both of them adjusted.
    pen.Lathe({}, {{0.22, 0}, {0.17, 0.1}, {0.4, 0.5}, {0.38, 0.7}, {0.18, 0.88}, {0.27, 1.02}, {0.19, 1.02}}, clay, 10)
        .Lathe({0, 0.52, 0}, {{0.41, 0}, {0.395, 0.16}}, band, 10)
        .Lathe({0, 1, 0}, {{0.21, 0}, {0, 0}}, Ink, 10)
        .Shadow(0.6f);
}

void Flask(Pen pen, Color potion) {
    pen.Lathe({}, {{0.12, 0}, {0.21, 0.12}, {0.19, 0.28}, {0.07, 0.38}}, Glowing(potion, 0.65f), 7)
        .Lathe({0, 0.38, 0}, {{0.07, 0}, {0.08, 0.18}, {0, 0.18}}, Ice, 7);
}

void Crystals(Pen pen, Color colour) {
    const Outline shard{{0.12, 0}, {0.2, 0.75}, {0, 1.1}};
    pen.Lathe({}, shard, Glowing(colour, 0.4f), 5).Glow({0, 0.5, 0}, 0.9f, colour.WithAlpha(0.3f), 0.2f);
    Round(pen, 4, [&](Pen side, int i) {
        // The scale grows from 0.5 to 0.77, so the tallest side shard is about 0.85 long and stays
        // below the middle one's 1.1.
        side.At({0.1, 0, 0.08}, {18, 0, -24}, 0.5 + 0.09 * i).Lathe({}, shard, Glowing(colour.Shaded(0.85f), 0.3f), 5);
    });
}

void Toadstools(Pen pen, Color cap) {
    Round(pen, 3, [&](Pen side, int i) {
        // The negative roll leans each stem away from the middle. The scales are 0.6, 0.85 and
        // 1.1, and the cap starts below the top of its stem so that the two stay joined.
        side.At({0.25, 0, 0.1}, {0, 0, -10}, 0.6 + 0.25 * i)
            .Lathe({}, {{0.09, 0}, {0.06, 0.4}}, Bone, 5)
            .Lathe({0, 0.36, 0}, {{0.27, 0}, {0.19, 0.14}, {0, 0.21}}, Glowing(cap, 0.6f), 8);
    });
    pen.LightPool({}, 1.2f, cap.WithAlpha(0.28f), 0.15f);
}

void Gravestone(Pen pen) {
    pen.Box({0, 0.07, 0}, {1.05, 0.14, 0.5}, Stone.Shaded(0.75f))
        .Dome({0, -0.04, -0.85}, {0.42, 0.2, 0.62}, Rgb(0x453458))
        .Shadow(0.9f);
    // Only the stone leans, while the plinth and the mound stay level. The slab's front is at
    // -0.12, so the iron panels at -0.125 lie just clear of it.
    const MeshBuilder stone = pen.At({}, {8, 0, 4});
    stone.Slab({}, ArchOutline(0.82f, 1.2f), 0.24f, Stone)
        .Panel({0, 0.72, -0.125}, {0.1, 0.55}, Iron)
        .Panel({0, 0.82, -0.125}, {0.38, 0.1}, Iron);
}

void GraveCross(Pen pen) {
    pen.Block({0, 0.12, 0}, {0.65, 0.3, 0.55}, Stone.Shaded(0.75f)).Shadow(0.7f);
    // The foot of the tilted cross starts at 0.15, inside the base, which hides its slanted end.
    pen.At({}, {0, 0, -7}).Box({0, 0.85, 0}, {0.22, 1.4, 0.2}, Stone).Box({0, 1.1, 0}, {0.85, 0.22, 0.18}, Stone);
}

void DeadTree(Pen pen) {
    constexpr Color Bark = Rgb(0x54396b);
    pen.Tube({{0, -0.1, 0}, {0.1, 0.7, 0}, {-0.15, 1.6, 0}, {0.15, 2.5, 0}, {-0.1, 3.4, 0}}, 0.36f, 0.03f, Bark)
        .Tube({{0, 1.1, 0}, {0.7, 1.6, 0}, {1.15, 1.7, 0}, {1.35, 2.4, 0}}, 0.15f, 0.02f, Bark)
        .Tube({{-0.1, 1.6, 0}, {-0.8, 2, 0}, {-1, 2.6, 0}, {-1.35, 2.8, 0}}, 0.14f, 0.02f, Bark)
        .Tube({{0.1, 2.3, 0}, {0.6, 2.7, 0}, {0.65, 3.2, 0}}, 0.09f, 0.02f, Bark)
        .Shadow(1.2f);
    pen.Both().Decal({0.12, 0.85, -0.31}, Oval(0.11f, 0.2f, 6), Glowing(Lemon));
}

void Balloons(Pen pen) {
    pen.Cone({}, 0.16f, 0.22f, Gold).Shadow(0.5f);
    Round(pen, 3, [](Pen side, int i) {
        const Vec3 knot(0.3, 1.15 + 0.27 * i, 0.1);
        side.Rod({}, knot, 0.012f, Bone)
            .Lathe(knot, {{0, 0}, {0.22, 0.17}, {0.32, 0.42}, {0.24, 0.66}, {0, 0.76}},
                   Glowing(Cycle(PartyColours, i), 0.25f), 9);
    });
}

void TeddyBear(Pen pen, Color fur) {
    pen.Dome({}, {0.3, 0.55, 0.26}, fur).Ball({0, 0.68, -0.03}, 0.27, fur).Ball({0, 0.65, -0.27}, 0.09, Bone);
    pen.Both()
        .Dome({0.22, 0.82, 0}, {0.11, 0.17, 0.06}, fur)
        .Dome({0.22, 0, -0.26}, {0.12, 0.2, 0.18}, fur)
        .Dome({0.31, 0.2, -0.08}, {0.1, 0.24, 0.12}, fur)
        .Decal({0.11, 0.79, -0.28}, Circle(0.045f, 6), Ink);
}

void ArchedWindow(Pen pen, float width, float height, Color frame) {
    pen.Slab({0, -0.12, 0}, ArchOutline(width + 0.26f, height + 0.25f), 0.12f, frame)
        .Box({0, -0.1, -0.08}, {width + 0.45, 0.12, 0.26}, frame)
        .Glow({0, height / 2, 0}, 0.7f * height, Blue.WithAlpha(0.22f));
    const MeshBuilder glass = pen.At({0, 0, -0.065});
    glass.Decal({}, ArchOutline(width, height), Glowing(Rgb(0x4f7df0)));
    // The moon goes one layer above the glass, and the bat and the bars two, so that the bars
    // cross in front of the moon.
    Over(glass).Decal({0.16 * width, 0.7 * height, 0}, Circle(0.22f * width), Glowing(Bone));
    Over(glass, 2)
        .Decal({-0.2 * width, 0.24 * height, 0}, BatOutline(0.48f * width), Ink)
        .Panel({0, height / 2, 0}, {0.06, height}, frame)
        .Panel({0, 0.45 * height, 0}, {width, 0.06}, frame);
}

void Curtains(Pen pen, float width, float height, Color cloth) {
    for (int fold = 0; fold < 3; ++fold) {
        // Going inwards, the three folds lie 0, 0.21 and 0.42 from the edge at the rail, draw
        // together to 0, 0.06 and 0.12 at the tie, and spread to 0, 0.09 and 0.18 at the bottom.
        // The gold tie is centred on the middle fold, at 0.06.
        const float edge = width / 2 - 0.09f * fold;
        pen.Both().Tube(
            {{edge, 0, -0.12}, {edge + 0.03 * fold, 0.35 * height, -0.12}, {edge - 0.12 * fold, height, -0.12}}, 0.08f,
            0.14f, cloth.Shaded(fold == 1 ? 0.8f : 1));
    }
    pen.Both().Box({width / 2 - 0.06, 0.35 * height, -0.14}, {0.36, 0.09, 0.22}, Gold);
    pen.Block({0, height, -0.14}, {width + 0.35, 0.2, 0.32}, Gold);
}

void Portrait(Pen pen, Color canvas) {
    pen.Slab({}, Oval(1.05f, 1.35f), 0.12f, Gold).Decal({0, 0, -0.065}, Oval(0.82f, 1.12f), canvas);
    const MeshBuilder sitter = pen.At({0, 0, -0.07});
    sitter.Decal({0, -0.42, 0}, ArchOutline(0.5f, 0.78f), Glowing(Bone, 0.4f));
    // `Both` comes after the mouth, so the mouth is drawn once and the eye on both sides.
    Over(sitter)
        .Decal({0, -0.14, 0}, Oval(0.11f, 0.17f, 7), Ink)
        .Both()
        .Decal({0.1, 0.1, 0}, Oval(0.11f, 0.17f, 7), Ink);
}

void Cobweb(Pen pen, float size) {
    constexpr Paint Silk = Glowing(Rgb(0xd5d0f2), 0.5f);
    constexpr float Thread = 0.028f;
    for (int spoke = 0; spoke < 4; ++spoke) {
        pen.At({}, {0, 0, -30 * spoke}).Panel({size / 2, 0, 0}, {size, Thread}, Silk);
        if (spoke == 0) continue;
        for (const float reach : {0.3f * size, 0.55f * size, 0.8f * size}) {
            // Cross threads lie halfway between this spoke and the one before, which is why the
            // first spoke has none. A straight thread across a gap of 30° has to be 2 * tan(15°),
            // about 0.536, times its distance from the corner. The factor 0.54 just reaches both
            // spokes.
            pen.At({}, {0, 0, 15 - 30 * spoke}).Panel({reach, 0, 0}, {Thread, 0.54 * reach}, Silk);
        }
    }
}

void Shelf(Pen pen, float width, Color wood) {
    // The top of the board is at the origin's height, so props drawn at y = 0 stand on it.
    pen.Box({0, -0.05, -0.22}, {width, 0.1, 0.44}, wood);
    pen.Both().Box({0.38 * width, -0.25, -0.1}, {0.09, 0.34, 0.2}, wood.Shaded(0.7f));
}

void Valance(Pen pen, float width, const Colours& stripes) {
    // Flaps are stretched or squeezed to fill the width exactly: a width of 4 gives 6 flaps of
    // about 0.667. The width has to be more than 0.31, or the count rounds to zero and is then
    // divided by.
    const int count = RoundToInt(width / 0.62f);
    const float each = width / count;
    Along(pen, count, {each, 0, 0}, [&](Pen flap, int i) {
        flap.At({}, {0, 0, 180}).Decal({}, ArchOutline(each, 0.48f), Cycle(stripes, i));
    });
}

void Bunting(Pen pen, float width, const Colours& colours) {
    Festoon(pen, width, [&](Pen link, int i) {
        // The tilt swings the pennant's tip about 0.2 forward, away from the wall behind.
        link.At({}, {25, 0, 0}).Slab({}, {{-0.21, 0}, {0.21, 0}, {0, -0.48}}, 0.02f, Glowing(Cycle(colours, i), 0.3f));
    });
}

void FairyLights(Pen pen, float width, const Colours& colours) {
    Festoon(pen, width, [&](Pen link, int i) {
        const Color colour = Cycle(colours, i);
        // The bulb runs from -0.22 to 0.02, so its tip reaches into the cord.
        link.Lathe({0, -0.22, 0}, {{0, 0}, {0.1, 0.11}, {0, 0.24}}, Glowing(Lerp(colour, Bone, 0.4f)), 5)
            .Glow({0, -0.1, 0}, 0.36f, colour.WithAlpha(0.6f), 0.5f);
    });
}

}  // namespace Content::Scenery
