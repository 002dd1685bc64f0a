/*
 * Builds the looks of the three locations out of small drawing functions. `Manor`, `Crypt` and
 * `Carnival` return a `LocationDesign` full of colours, pavings and props; a prop is a function
 * that takes a pen, so nothing is drawn until a caller hands one over. The standing pieces rest on
 * y = 0 and turn their faces to negative z, towards the viewer, while litter is flat in the xy
 * plane. Callers place, turn and scale the pen first, so sizes inside a piece are relative to it.
 * Pieces that need more than a pen, such as a colour, are wrapped in a lambda to fit.
 */
#include "content/scenery/designs.h"
#include "content/scenery/props.h"

namespace Content::Scenery {
namespace {

// Shared by the Crypt's lamplight, lamps, braziers, fountain and small crystals, so that a flame
// and the light it throws agree in colour.
constexpr Color SpiritFire = Rgb(0x4fe8ff);

// The cap ends exactly at `height`, so a caller puts its figure at that same y: the armour uses
// 0.3 for both, the Crypt's gargoyle 0.8. The foot fills the lowest 0.2, and a height below that
// would hide the cap inside it.
void Plinth(Pen pen, float height) {
    pen.Block({0, 0.1, 0}, {0.9, 0.2, 0.9}, Stone.Shaded(0.8f))
        .Box({0, height / 2, 0}, {0.62, height, 0.62}, Stone)
        .Block({0, height - 0.07, 0}, {0.8, 0.14, 0.8}, Stone.Shaded(1.15f))
        .Shadow(0.85f);
}

void SuitOfArmour(Pen pen) {
    Plinth(pen, 0.3f);
    const MeshBuilder knight = pen.At({0, 0.3, 0});
    knight.Lathe({0, 0.45, 0}, {{0.3, 0}, {0.22, 0.2}, {0.33, 0.5}, {0.15, 0.7}}, Steel, 9)
        .Ball({0, 1.42, 0}, 0.35, Steel)
        .Box({0, 1.47, -0.29}, {0.44, 0.13, 0.14}, Ink)
        .Tube({{0, 1.7, 0}, {0, 2, 0.05}, {0, 2.05, 0.3}, {0, 1.8, 0.5}}, 0.12f, 0.04f, Red)
        .Rod({0.48, 0, -0.15}, {0.48, 2, -0.15}, 0.035f, Walnut)
        .Slab({0.48, 1.75, -0.15}, {{0, 0.08}, {0.32, 0.24}, {0.38, 0}, {0.32, -0.24}, {0, -0.08}}, 0.04f, Steel)
        .Slab({-0.3, 0.65, -0.33}, {{-0.24, 0.28}, {0.24, 0.28}, {0.22, -0.08}, {0, -0.34}, {-0.22, -0.08}}, 0.06f, Red)
        .Decal({-0.3, 0.68, -0.365}, BatOutline(0.4f), Gold);
    // What comes in pairs goes through `Both`, which mirrors it in x; pole and shield stay on the
    // plain pen because there is one of each. The eyes sit at z -0.365, a hair in front of the
    // visor, whose face is at -0.29 - 0.07 = -0.36. At equal depth the two would flicker.
    knight.Both()
        .Rod({0.14, 0, 0}, {0.14, 0.5, 0}, 0.11f, Steel)
        .Dome({0.35, 0.9, 0}, 0.18, Steel)
        .Rod({0.36, 0.95, 0}, {0.44, 0.6, -0.12}, 0.08f, Steel)
        .Decal({0.1, 1.47, -0.365}, Circle(0.045f, 5), Glowing(Lemon));
}

void PumpkinPatch(Pen pen) {
    CarvedPumpkin(pen.At({}, {}, 1.1));
    Pumpkin(pen.At({0.55, 0, -0.4}, {}, 0.5));
}

void SnappingPlant(Pen pen) {
    Urn(pen.At({}, {}, {1.1, 0.75, 1.1}), Violet, Gold);
    pen.Tube({{0, 0.7, 0}, {0.15, 1.1, 0.05}, {0, 1.45, 0.1}}, 0.07f, 0.05f, Moss);
    pen.Around(4).At({0.3, 0.9, 0.1}, {0, 0, 30}).Dome({}, {0.34, 0.07, 0.15}, Moss);
    const MeshBuilder head = pen.At({0, 1.5, -0.05});
    head.At({}, {180, 0, 0}).Dome({}, {0.32, 0.2, 0.34}, Moss);
    head.Disc({}, 0.3f, Red).Around(7).Cone({0, 0, -0.27}, 0.05f, 0.15f, Bone);
    head.At({0, 0.3, 0.2}, {65, 0, 0}).Dome({}, {0.32, 0.2, 0.34}, Moss);
    // The upper jaw leans back by 65 degrees. Its disc and teeth get another half turn, 65 + 180 =
    // 245, to point down into the mouth. That turn also flips z, which is why the first tooth is
    // at 0.27 here and at -0.27 in the lower jaw: both rings start at the front.
    head.At({0, 0.3, 0.2}, {245, 0, 0}).Disc({}, 0.3f, Red).Around(7).Cone({0, 0, 0.27}, 0.05f, 0.15f, Bone);
}

void Gargoyle(Pen pen) {
    pen.Dome({}, {0.32, 0.65, 0.3}, Stone).Ball({0, 0.75, -0.08}, {0.3, 0.26, 0.27}, Stone);
    pen.At({0, 0.65, 0.2}, {15, 0, 0}).Slab({}, BatOutline(1.7f), 0.06f, Stone.Shaded(0.8f));
    pen.Both()
        .Tube({{0.16, 0.9, -0.05}, {0.3, 1.05, -0.05}, {0.26, 1.25, -0.05}}, 0.08f, 0.01f, Bone)
        .Dome({0.2, 0, -0.25}, 0.14, Stone)
        .Decal({0.12, 0.84, -0.345}, {{-0.07, -0.04}, {0.08, -0.03}, {0.08, 0.07}}, Glowing(Lemon));
}

void Fountain(Pen pen, Color water) {
    pen.Lathe({}, {{1.5, 0}, {1.42, 0.4}, {1.52, 0.55}, {1.25, 0.58}, {1.22, 0.4}}, Stone, 16)
        .Lathe({0, 0.42, 0}, {{1.25, 0}, {0, 0}}, Glowing(water, 0.75f), 16)
        .Lathe({0, 0.4, 0}, {{0.4, 0}, {0.22, 0.5}, {0.7, 0.85}, {0.72, 0.98}, {0, 0.98}}, Stone, 12)
        .Shadow(2.1f)
        .Glow({0, 0.7, 0}, 2, water.WithAlpha(0.22f), 0.2f)
        .LightPool({}, 3.2f, water.WithAlpha(0.22f));
    // The jets leave the upper bowl near its rim and end at y 0.42, which is the level of the
    // water in the basin. Their last point has to move along if the water does.
    pen.Around(5).Tube({{0, 1.3, 0.66}, {0, 1.15, 0.9}, {0, 0.42, 1}}, 0.05f, 0.08f, Glowing(Lerp(water, Bone, 0.5f)));
    // The bowl starts at 0.4 and is 0.98 tall, so its closed top, where the gargoyle sits, is at
    // 1.38.
    Gargoyle(pen.At({0, 1.38, 0}, {}, 1.15));
}

void Bush(Pen pen) {
    constexpr Color Leaves = Rgb(0x2b7a72);
    pen.Dome({}, {0.7, 0.85, 0.65}, Leaves).Dome({0.65, 0, -0.2}, 0.5, Leaves.Shaded(0.85f)).Shadow(1.2f);
    pen.Both().Decal({0.14, 0.45, -0.6}, Oval(0.12f, 0.16f, 6), Glowing(Lemon));
}

void Fir(Pen pen) {
    for (int tier = 0; tier < 3; ++tier) {
        // The cones overlap, so no gap opens between them: tier 0 reaches from 0.4 to 1.9, and
        // tier 1 starts at 1.25. Radii shrink from 1.2 to 0.9 and 0.6, while the growing twist and
        // tilt keep the outline from being too regular.
        pen.At({0, 0.4 + 0.85 * tier, 0}, {0, 20 * tier, 4 * tier})
            .Lathe({}, {{1.2 - 0.3 * tier, 0}, {0, 1.5}}, Rgb(0x23636e).Shaded(1 + 0.13f * tier), 8);
    }
    pen.Shadow(1.6f);
}

void Boulders(Pen pen) {
    const Outline rock{{0.7, 0}, {0.62, 0.4}, {0.3, 0.68}, {0, 0.72}};
    pen.Lathe({}, rock, Stone.Shaded(0.65f), 6).Shadow(1.1f);
    pen.At({0.75, 0, -0.3}, {0, 30, 0}, 0.55).Lathe({}, rock, Stone.Shaded(0.55f), 5);
}

void Stalagmites(Pen pen) {
    Round(pen, 3, [](Pen side, int i) {
        // One spike, 2.9 tall, at scales 0.6, 0.85 and 1.1, which makes them about 1.7, 2.5 and
        // 3.2 tall.
        side.At({0.5, 0, 0}, {}, 0.6 + 0.25 * i)
            .Lathe({}, {{0.65, 0}, {0.35, 1}, {0.22, 2}, {0, 2.9}}, Rgb(0x4f5a94), 7);
    });
    pen.Shadow(1.6f);
}

// Twelve sides, 30 degrees apart, close into a ring only because their widths follow from their
// distance: 2 * 1.2 * tan(15°) = 0.643 for the walls, and 2 * 1.4 * tan(15°) = 0.750 for the
// eaves, half of it to either side. Both are rounded up slightly to leave no slit. The even count
// lets the stripes alternate all the way round.
void Tent(Pen pen, Color stripe) {
    Round(pen, 12, [&](Pen side, int i) {
        const Color cloth = i % 2 == 0 ? stripe : Bone;
        side.Panel({0, 0.55, -1.2}, {0.645, 1.1}, cloth);
        // Tilt and length belong together: 1.884 * sin(48°) = 1.4 brings the tip from the eaves to
        // the middle, and 1.884 * cos(48°) = 1.26 lifts it to y 2.31, where the tips meet. The
        // flagpole starts just below, at 2.2.
        side.At({0, 1.05, -1.4}, {48, 0, 0}).Decal({}, {{-0.376, 0}, {0.376, 0}, {0, 1.884}}, cloth);
    });
    pen.Decal({0, 0, -1.26}, ArchOutline(0.6f, 0.85f), Glowing(Candlelight))
        .Rod({0, 2.2, 0}, {0, 2.95, 0}, 0.03f, Gold)
        .Decal({0, 2.75, 0}, {{0, 0.2}, {0.6, 0}, {0, -0.2}}, Lemon)
        .Shadow(2);
}

void PopcornCart(Pen pen) {
    Along(pen.At({0, 0.65, 0}), 5, {0.18, 0, 0}, [](Pen slat, int i) {
        slat.Box({}, {0.18, 0.75, 0.7}, i % 2 == 0 ? Red : Bone);
    });
    // Two rows of three heaps. The back row is 0.06 higher, so that it shows above the front one.
    pen.Row(3, {0.27, 0, 0}).Row(2, {0, 0.06, 0.28}).Dome({0, 1.02, 0}, {0.2, 0.27, 0.2}, Glowing(Lemon, 0.3f));
    pen.Both()
        .Slab({0.3, 0.24, -0.38}, Circle(0.24f, 10), 0.07f, Gold)
        .Decal({0.3, 0.24, -0.42}, Circle(0.14f, 8), Ink);
    pen.Shadow(0.8f);
}

void Globe(Pen pen) {
    pen.Lathe({}, {{0.18, 0}, {0.1, 0.15}}, Gold, 8)
        .Ball({0, 0.36, 0}, 0.24, Glowing(Rgb(0xfff0b8)))
        .Glow({0, 0.36, 0}, 0.95f, Gold.WithAlpha(0.32f), 0.15f);
}

void Carousel(Pen pen) {
    pen.Lathe({}, {{1.5, 0}, {1.5, 0.25}, {0, 0.25}}, Violet, 16).Cylinder({}, 0.3f, 2.2f, Gold);
    Round(pen, 5, [](Pen side, int i) {
        const MeshBuilder pole = side.At({0, 0, -1.15});
        pole.Rod({}, {0, 2.1, 0}, 0.035f, Gold)
            .Slab({0, 0.8 + i % 2 * 0.3, 0}, BatOutline(1.1f), 0.14f, Cycle(PartyColours, i));
    });
    Round(pen, 12, [](Pen side, int i) {
        const MeshBuilder eave = side.At({0, 2.1, -1.4});
        // Built like the tent's roof but steeper: 1.69 * sin(56°) = 1.4 still reaches the middle,
        // and 1.69 * cos(56°) = 0.95 puts the peak near 3.05. The globe's foot starts at 2.95 and
        // so covers the point where the tips meet.
        eave.At({}, {56, 0, 0}).Decal({}, {{-0.376, 0}, {0.376, 0}, {0, 1.69}}, i % 2 == 0 ? Pink : Bone);
        Valance(eave, 0.75f, {i % 2 == 0 ? Teal : Gold});
    });
    Globe(pen.At({0, 2.95, 0}));
    pen.Shadow(2.1f).LightPool({}, 3.2f, Gold.WithAlpha(0.22f));
}

void FallenLeaves(Pen pen) {
    pen.Decal({}, StarOutline(0.17f, 5, 0.6f), Orange.Shaded(0.75f)).Decal({0.4, 0.2, 0}, Oval(0.14f, 0.26f, 6), Pine);
}

void Crack(Pen pen) {
    constexpr Color Gap = Rgb(0x26304f);
    // The halves share the bend at (0, 0.09) and overlap a little below it, so the crack has no
    // break there.
    pen.Decal({}, {{-0.45, -0.1}, {0, 0.09}, {0.02, 0.02}}, Gap)
        .Decal({}, {{0, 0.09}, {0.4, -0.2}, {-0.02, 0.02}}, Gap);
}

void Confetti(Pen pen) {
    for (int i = 0; i < 5; ++i) {
        // Turning by 137 degrees a piece sends the five in different directions, namely 0, 137,
        // 274, 51 and 188 degrees, while the distance grows from 0.15 to 0.63.
        pen.At({}, {0, 0, 137 * i}).Panel({0.15 + 0.12 * i, 0, 0}, {0.14, 0.09}, Cycle(PartyColours, i).Shaded(0.85f));
    }
}

}  // namespace

// Outdoor props and litter are picked at random, so an entry listed twice comes up twice as often:
// two in three tall plants here are firs. Ornaments and centrepieces are dealt out in order
// instead. The masonry's pieces are 4 tall, more than the highest wall at 3.7, which turns them
// into upright stripes.
LocationDesign Manor() {
    return {
        .Floor{.Size{2.6, 0.7}, .Shades{Rgb(0x5e4296)}, .Stagger = 0.38f, .Wear = 0.09f, .Joint = 0.045f},
        .Carpet = Rgb(0x9e1e48),
        .CarpetEdge = Gold,
        .CarpetEmblem = BatOutline(1.2f),
        .Masonry{.Size{0.5, 4}, .Shades{Rgb(0x6e42b0), Rgb(0x6339a3)}, .Wear = 0.02f, .Joint = 0.03f},
        .Coping = Rgb(0x4d3088),
        .Post = Rgb(0x6540a8),
        .Lamplight = Candlelight,
        .Lamp = [](Pen pen) { Candles(pen); },
        .Finial =
            [](Pen pen) {
                pen.Lathe({}, {{0.2, 0}, {0.08, 0.1}, {0.19, 0.27}, {0.13, 0.4}, {0, 0.55}}, Gold, 8);
            },
        .Ornaments{Candelabra, PumpkinPatch, SuitOfArmour, SnappingPlant},
        .Centrepieces{[](Pen pen) { Fountain(pen, Slime); }},
        .Litter{FallenLeaves},
        .Ground = Rgb(0x24505c),
        .LowOutdoors{Gravestone, Bush, PumpkinPatch, GraveCross, Gravestone, [](Pen pen) { Toadstools(pen, Violet); }},
        .TallOutdoors{DeadTree, Fir, Fir},
    };
}

// Masonry 0.375 tall goes twice into the front wall's 0.75 and four times into the side wall's
// 1.5, so whole courses fit there.
LocationDesign Crypt() {
    return {
        .Floor{.Size{1.7, 1.25}, .Shades{Rgb(0x4f6296)}, .Stagger = 0.41f, .Wear = 0.1f, .Joint = 0.08f, .Chip = 0.24f},
        .Carpet = Rgb(0x137574),
        .CarpetEdge = Rgb(0xd5e6d0),
        .CarpetEmblem = StarOutline(0.55f, 4, 0.35f),
        .Masonry{.Size{0.8, 0.375}, .Shades{Rgb(0x66739f)}, .Stagger = 0.5f, .Wear = 0.13f},
        .Coping = Rgb(0x8390b8),
        .Post = Rgb(0x55618f),
        .Lamplight = SpiritFire,
        .Lamp =
            [](Pen pen) {
                pen.Lathe({}, {{0.12, 0}, {0.3, 0.2}, {0, 0.2}}, Iron, 8);
                // The flame starts at 0.15, below the bowl's rim at 0.2, so it rises out of the
                // bowl and does not hover over it.
                Fire(pen.At({0, 0.15, 0}, {}, 2), SpiritFire);
            },
        .Finial = [](Pen pen) { SmallSkull(pen); },
        .Ornaments{[](Pen pen) { Brazier(pen, Iron, SpiritFire); },
                   [](Pen pen) {
                       Plinth(pen, 0.8f);
                       Gargoyle(pen.At({0, 0.8, 0}, {}, 0.9));
                   },
                   [](Pen pen) { Crystals(pen.At({}, {}, 1.3), Violet); },
                   [](Pen pen) {
                       Urn(pen.At({}, {}, 1.15), Stone, Teal);
                       Candles(pen.At({0.45, 0, -0.4}, {}, 0.8));
                   }},
        .Centrepieces{[](Pen pen) { Fountain(pen, SpiritFire); }},
        .Litter{Crack, Crack, [](Pen pen) { pen.Decal({}, StarOutline(0.3f, 7, 0.7f), Rgb(0x3f7a70)); }},
        .Ground = Rgb(0x2a2c5c),
        .LowOutdoors{Boulders, [](Pen pen) { Crystals(pen, SpiritFire); }, Boulders, OldBone, GraveCross,
                     [](Pen pen) { Toadstools(pen, Slime); }},
        .TallOutdoors{Stalagmites, Stalagmites, [](Pen pen) { Crystals(pen.At({}, {}, 2.2), Violet); }},
    };
}

// Without wear or joints the two masonry shades meet as plain stripes, like an awning. The tent
// serves both as a centrepiece and outdoors, and its stripe colour tells the three apart.
LocationDesign Carnival() {
    return {
        .Floor{.Size{1.25, 1.25}, .Shades{Rgb(0x34509e), Rgb(0x3d5cb0)}, .Wear = 0.04f},
        .Carpet = Rgb(0x9a2a84),
        .CarpetEdge = Lemon,
        .CarpetEmblem = StarOutline(0.5f),
        .Masonry{.Size{0.5, 4}, .Shades{Rgb(0xd12a52), Rgb(0xf0dcd0)}, .Wear = 0, .Joint = 0},
        .Coping = Rgb(0xcf8c34),
        .Post = Rgb(0x1fa0a8),
        .Lamplight = Gold,
        .Lamp = Globe,
        .Finial =
            [](Pen pen) {
                pen.Cone({}, 0.2f, 0.25f, Gold)
                    .Rod({}, {0, 1, 0}, 0.03f, Gold)
                    .Decal({0, 0.8, 0}, {{0, 0.22}, {0.62, 0}, {0, -0.22}}, Pink);
            },
        .Ornaments{Balloons, PopcornCart, PumpkinPatch,
                   [](Pen pen) {
                       Barrel(pen);
                       Lantern(pen.At({0, 0.92, 0}), Candlelight);
                   }},
        .Centrepieces{Carousel, [](Pen pen) { Tent(pen, Violet); }},
        .Litter{Confetti},
        .Ground = Rgb(0x3a2a63),
        .LowOutdoors{Crate, Barrel, PumpkinPatch, Bush, Balloons},
        .TallOutdoors{[](Pen pen) { Tent(pen, Red); }, DeadTree, [](Pen pen) { Tent(pen, Teal); }, Fir},
    };
}

}  // namespace Content::Scenery
