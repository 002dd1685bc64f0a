/*
 * Furnishes four rooms: nursery, library, kitchen and ballroom. The public functions fill in a
 * `RoomDesign`, whose floor, rug, furniture and trinket are functions that draw once they are
 * given a pen. Furniture is placed from the middle of the back wall's foot, with y up and negative
 * z reaching into the room, so things on a shelf or counter repeat the height of its top. Rugs are
 * painted flat in the xy plane, where `Over` lifts a shape above those it should cover.
 */
#include "content/scenery/designs.h"
#include "content/scenery/props.h"

namespace Content::Scenery {
namespace {

// Colours the nursery's drawers as well as its bunting and lights.
const Colours Pastels{Lemon, Pink, Ice, Rgb(0xc79bff)};
const Colours Bindings{Red, Moss, Gold, Blue, Rgb(0xe8d9b5), Violet, Orange};
constexpr Color Copper = Rgb(0xf08a4b);

void ToyBlocks(Pen pen) {
    // A block is 0.46 wide, so centres at 0.23 rest on the floor and the one at 0.69 = 0.46 + 0.23
    // rests on top of them. The star is at -0.235, just in front of the face at -0.23, and turns
    // with its block.
    const auto block = [&](const Vec3& place, float turn, Color colour) {
        pen.At(place, {0, turn, 0}).Block({}, 0.46, colour).Decal({0, 0, -0.235}, StarOutline(0.16f), Bone);
    };
    block({-0.25, 0.23, 0}, 12, Red);
    block({0.26, 0.23, -0.05}, -14, Blue);
    block({0, 0.69, 0}, 4, Gold);
}

void NurseryFurniture(Pen wall) {
    ArchedWindow(wall.At({0, 1.45, 0}), 1.6f, 1.8f, Bone);
    Curtains(wall.At({0, 1.1, 0}), 2.4f, 2.3f, Rgb(0x8f6cf0));
    wall.Both()
        .Decal({1.85, 3.1, 0}, StarOutline(0.2f), Glowing(Lemon))
        .Decal({4.3, 2.9, 0}, StarOutline(0.24f), Glowing(Lemon));
    // The things on the two shelves below use this height of 2.3 too, and those on the chests use
    // 1.2, the chests' height. Moving a shelf or chest means moving them as well.
    Shelf(wall.Both().At({3, 2.3, 0}), 1.9f, Bone);
    TeddyBear(wall.At({-3.45, 2.3, -0.22}), Pine);
    SmallSkull(wall.At({-2.55, 2.3, -0.22}), Glowing(Pink));
    ToyBlocks(wall.At({2.65, 2.3, -0.22}, {}, 0.85));
    WaxCandle(wall.At({3.55, 2.3, -0.22}));
    const MeshBuilder chest = wall.Both().At({1.6, 0, -0.45});
    chest.Block({0, 0.6, 0}, {1.1, 1.2, 0.8}, Bone);
    // The drawers are centred on 0.58, at 0.25, 0.58 and 0.91. At 0.26 high and 0.33 apart they
    // leave 0.07 of the chest showing between them.
    Along(chest.At({0, 0.58, -0.405}), 3, {0, 0.33, 0}, [](Pen drawer, int i) {
        drawer.Panel({}, {0.84, 0.26}, Cycle(Pastels, i)).Decal({0, 0, -0.01}, Circle(0.05f, 6), Walnut);
    });
    Toadstools(wall.At({-1.6, 1.2, -0.45}), Pink);
    CarvedPumpkin(wall.At({1.6, 1.2, -0.45}, {}, 0.75));
    TeddyBear(wall.Both().At({4.3, 0, -0.6}, {0, 20, 0}, 1.25), Rgb(0xb08cf5));
    Cobweb(wall.At({-4.75, BackWallHeight, -0.02}), 1.1f);
}

// Fills one shelf from left to right with books of random size. The generator is shared by
// reference, so it moves on from shelf to shelf and no shelf simply repeats the last.
void Books(Pen pen, float width, RandomSource& random) {
    // A book may start just short of `width / 2 - 0.2` and be 0.22 wide, so it can stick out by
    // 0.02. `Bookcase` passes 1.44, which puts the furthest edge at 0.74, still on the board that
    // ends at 0.75.
    for (float x = -width / 2; x < width / 2 - 0.2f;) {
        const Vec2 size(random.Range(0.13f, 0.22f), random.Range(0.36f, 0.54f));
        const Color binding = Cycle(Bindings, random.Range(0, 100));
        // About one book in ten is left out, but `x` moves on all the same, which leaves a gap of
        // its width.
        if (random.Value() > 0.1f) pen.Box({x + size.x / 2, size.y / 2, 0}, {size.x, size.y, 0.2}, binding);
        x += size.x + 0.02f;
    }
}

void Bookcase(Pen wall, RandomSource& random) {
    constexpr float Width = 1.6f;
    wall.Box({0, 1.65, -0.15}, {Width, 3.3, 0.3}, Walnut.Shaded(0.45f))
        .Block({0, 3.32, -0.26}, {Width + 0.12, 0.16, 0.56}, Pine);
    wall.Both().Box({Width / 2 - 0.04, 1.65, -0.27}, {0.1, 3.3, 0.54}, Walnut);
    // Four boards at heights 0.21, 0.97, 1.73 and 2.49. Between two of them 0.76 - 0.08 = 0.68 is
    // free, enough for the tallest book at 0.54.
    Along(wall.At({0, 1.35, -0.43}), 4, {0, 0.76, 0}, [&](Pen shelf, int) {
        shelf.Box({0, -0.04, 0}, {Width - 0.1, 0.08, 0.26}, Pine);
        Books(shelf, Width - 0.16f, random);
    });
}

void BookPile(Pen pen) {
    Along(pen.At({0, 0.26, 0}), 3, {0, 0.17, 0}, [](Pen level, int i) {
        // The turns are -20, 8 and 36 degrees, for an untidy pile. The cover index comes to 1, 2
        // and 6, since `i / 2` is a whole division and adds 3 for the top book alone; that gives
        // moss, gold and orange.
        level.At({}, {0, 28 * i - 20, 0})
            .Box({}, {0.62, 0.11, 0.46}, Bone)
            .Box({0, 0.07, 0}, {0.7, 0.05, 0.52}, Cycle(Bindings, i + 3 * (i / 2) + 1));
    });
    // The top book is centred at 0.43 and its cover ends at 0.525, so the candle stands very
    // slightly sunk into it.
    WaxCandle(pen.At({0, 0.52, 0}), 0.3f);
}

void LibraryFurniture(Pen wall) {
    // A fixed seed keeps the books the same whenever the room is drawn, and one generator for all
    // four cases makes their contents differ.
    RandomSource random(4);
    // The cases stand 1.68 apart and their tops are 1.72 wide, so neighbours join into one. The
    // inner tops end at 2.24 - 0.86 = 1.38, which just leaves room for the mantelpiece, 1.375 to
    // either side.
    for (const float x : {-3.92f, -2.24f, 2.24f, 3.92f}) Bookcase(wall.At({x, 0, 0}), random);
    wall.Block({0, 0.85, -0.3}, {2.5, 1.7, 0.6}, Stone)
        .Block({0, 1.75, -0.35}, {2.75, 0.18, 0.75}, Bone)
        .Decal({0, 0, -0.61}, ArchOutline(1.6f, 1.4f), Ink)
        .LightPool({0, 0, -1.2}, 2.6f, Orange.WithAlpha(0.35f), 0.35f);
    // Three fires side by side in front of the dark arch, the middle one larger, so that they read
    // as a single blaze.
    Along(wall.At({0, 0.05, -0.72}), 3, {0.38, 0, 0},
          [](Pen log, int i) { Fire(log.At({}, {}, i == 1 ? 3 : 2), Orange); });
    Portrait(wall.At({0, 2.8, -0.06}, {}, 1.15), Rgb(0x5a2a7a));
    WaxCandle(wall.Both().At({1.05, 1.84, -0.4}));
}

// The two discs on the front form an eye that looks out of the jar. The dark one is a little
// nearer the viewer and off centre, which makes it glance sideways.
void Jar(Pen pen, Color pickle) {
    pen.Lathe({}, {{0.18, 0}, {0.21, 0.1}, {0.21, 0.4}, {0.15, 0.48}}, Glowing(pickle, 0.5f), 8)
        .Lathe({0, 0.48, 0}, {{0.18, 0}, {0.18, 0.08}, {0, 0.08}}, Copper, 8)
        .Decal({0, 0.26, -0.215}, Circle(0.1f, 8), Bone)
        .Decal({0.02, 0.26, -0.22}, Circle(0.05f, 6), Ink);
}

void Stove(Pen wall) {
    wall.Block({0, 0.6, -0.5}, {2.3, 1.2, 1}, Iron).Decal({0, 0.2, -1.01}, ArchOutline(1.1f, 0.75f), Glowing(Orange));
    // The outline narrows from 2.6 at the bottom to 1.1 at the chimney, 0.8 further up.
    wall.Slab({0, 2.3, -0.3}, {{-1.3, 0}, {1.3, 0}, {0.55, 0.8}, {0.55, 1.4}, {-0.55, 1.4}, {-0.55, 0.8}}, 0.6f, Copper)
        .Block({0, 2.3, -0.34}, {2.75, 0.18, 0.72}, Gold);
    // The pots stand on the stove's top at 1.2 and their rims are at 1.65. The brew starts inside,
    // at 1.6, and rises to 1.68 in the middle, so it bulges just over the rim.
    wall.Both()
        .Lathe({0.55, 1.2, -0.5}, {{0.3, 0}, {0.38, 0.2}, {0.36, 0.45}, {0.3, 0.45}}, Steel, 9)
        .Lathe({0.55, 1.6, -0.5}, {{0.32, 0}, {0, 0.08}}, Glowing(Slime), 9)
        .Glow({0.55, 1.75, -0.5}, 0.7f, Slime.WithAlpha(0.35f), 0.4f);
}

void KitchenFurniture(Pen wall) {
    Stove(wall);
    // Each counter is centred at 3 with a top 3.55 wide, so it begins at 1.225, clear of the
    // stove, which ends at 1.15. The top's surface is at 1.1 + 0.07 = 1.17, the height used for
    // all that stands on it.
    const MeshBuilder counter = wall.Both().At({3, 0, -0.45});
    counter.Box({0, 0.52, 0}, {3.5, 1.04, 0.85}, Rgb(0x2a9d9a)).Block({0, 1.1, 0}, {3.55, 0.14, 1}, Pine);
    counter.Row(4, {0.85, 0, 0})
        .Panel({0, 0.52, -0.43}, {0.68, 0.76}, Rgb(0x4cc4b8))
        .Decal({0.2, 0.7, -0.44}, Circle(0.05f, 6), Gold);
    Shelf(wall.At({-3.1, 2.45, 0}), 2.8f, Pine);
    // The scale of 1.15 also stretches the step, so the jars are about 0.67 apart and the four
    // still fit on the shelf of 2.8.
    Along(wall.At({-3.1, 2.45, -0.22}, {}, 1.15), 4, {0.58, 0, 0}, [](Pen place, int i) {
        Jar(place, Cycle(Colours{Slime, Violet, Red, Lemon}, i));
    });
    wall.Rod({1.8, 3.3, -0.1}, {4.5, 3.3, -0.1}, 0.04f, Iron);
    Along(wall.At({3.15, 3.3, -0.12}), 3, {0.88, 0, 0}, [](Pen hook, int i) {
        // The pans grow from 0.28 to 0.4, and their centres sink by the same amount. That keeps
        // their upper edges level at -0.45, a little above the hooks' lower ends at -0.525.
        const float radius = 0.28f + 0.06f * i;
        hook.Box({0, -0.25, 0}, {0.08, 0.55, 0.05}, Iron)
            .Slab({0, -0.45 - radius, 0}, Circle(radius), 0.1f, Copper)
            .Decal({0, -0.45 - radius, -0.055}, Circle(0.76f * radius), Copper.Shaded(0.7f));
    });
    Urn(wall.At({4.2, 1.17, -0.5}, {}, 0.8), Bone, Blue);
    Flask(wall.Row(2, {0.45, 0, 0.1}).At({1.8, 1.17, -0.5}), Red);
    Candles(wall.At({-4.25, 1.17, -0.5}));
}

void RoseWindow(Pen wall) {
    wall.Slab({}, Circle(1.2f, 20), 0.14f, Gold).Glow({}, 1.7f, Violet.WithAlpha(0.25f));
    const MeshBuilder glass = wall.At({0, 0, -0.075});
    // Twelve rays are a multiple of the three colours, so the pattern also fits where the circle
    // closes.
    Sunburst(glass, 1.05f, 12, {Sky, Violet, Pink});
    Bullseye(Over(glass), 0.36f, {Gold, Lemon});
    // Six bars, as long as the glass is wide, run right through the middle and look like twelve
    // spokes, 30 degrees apart. They lie on the second layer, above the bullseye.
    for (int bar = 0; bar < 6; ++bar) Over(glass, 2).At({}, {0, 0, 15 + 30 * bar}).Panel({}, {0.05, 2.1}, Gold);
}

void BallroomFurniture(Pen wall) {
    RoseWindow(wall.At({0, 2.35, 0}));
    ArchedWindow(wall.Both().At({3.2, 1, 0}), 1.3f, 2.25f, Gold);
    Curtains(wall.Both().At({3.2, 0, 0}), 2.3f, 3.45f, Red);
    Candelabra(wall.Both().At({1.7, 0, -0.85}, {}, 1.1));
}

void RoseVase(Pen pen) {
    Urn(pen.At({}, {}, 0.7), Bone, Gold);
    pen.Dome({0, 0.68, 0}, {0.36, 0.2, 0.36}, Moss).Dome({0, 0.9, 0}, 0.16, Red);
    // Four roses at the quarters, set lower than the single one in the middle.
    pen.Around(4).Dome({0.17, 0.8, 0.17}, 0.15, Red);
}

}  // namespace

RoomDesign Nursery() {
    return {
        .Floor =
            [](Pen pen) {
                Pave(pen, RoomFloor, {.Shades{Rgb(0x3cc2b0), Rgb(0x6fdcc4)}, .Wear = 0.03f});
            },
        .Rug =
            [](Pen pen) {
                constexpr Color Dusk = Rgb(0x6f54d6);
                pen.Decal({}, StarOutline(2.2f, 20, 0.92f), Bone);
                Bullseye(Over(pen), 1.95f, {Pink, Rgb(0xffc4de), Dusk, Dusk, Dusk, Dusk, Dusk});
                Over(pen, 2).Decal({}, Circle(0.9f, 24), Lemon);
                // Cuts the yellow disc below down to a crescent. This disc reaches past the moon,
                // to about 0.41 + 0.74 = 1.15 from the middle, and must have the colour of the
                // field round it, or the part outside would show.
                Over(pen, 3).Decal({0.36, 0.2, 0}, Circle(0.74f, 24), Dusk);
                Over(pen, 4).Decal({0.5, 0.25, 0}, StarOutline(0.33f), Bone);
            },
        .Wallpaper{.Size{0.4, 4}, .Shades{Rgb(0xf58cc0), Rgb(0xffb3d6)}, .Wear = 0, .Joint = 0},
        .Wainscot = Rgb(0x8f6cf0),
        .Furniture = NurseryFurniture,
        .Trinket = ToyBlocks,
        .Emblem = StarOutline(0.5f),
        .Festive = Pastels,
    };
}

RoomDesign Library() {
    return {
        .Floor =
            [](Pen pen) {
                Pave(pen, RoomFloor, {.Size{1.6, 0.45}, .Shades{Rgb(0xc98548)}, .Stagger = 0.33f, .Wear = 0.12f});
            },
        .Rug =
            [](Pen pen) {
                const Area rug = Area::Around({}, {4.3, 3.8});
                pen.Panel({}, rug.Size(), Rgb(0x1c7a55));
                // The fringe on the two short sides. Its threads run from 2.12 to 2.32, so they
                // start just inside the rug's edge at 2.15.
                pen.Both().Row(15, {0, 0.25, 0}).Panel({2.22, 0, 0}, {0.2, 0.1}, Bone);
                Border(Over(pen), rug.Grown(-0.18f), 0.2f, Gold);
                Over(pen).Decal({}, Diamond(3, 2.6f), Gold);
                // Nine tenths of the size of the gold diamond below, of which a narrow frame stays
                // visible.
                Over(pen, 2).Decal({}, Diamond(2.7f, 2.34f), Rgb(0x9c2346));
                Over(pen, 3).Decal({}, StarOutline(0.62f, 8, 0.6f), Gold);
                // Mirroring in x and a row of two in y put one small diamond in each corner, at
                // 1.35 and 1.1 from the middle.
                Over(pen).Both().Row(2, {0, 2.2, 0}).Decal({1.35, 0, 0}, Diamond(0.45f, 0.45f), Bone);
            },
        .Wallpaper{.Size{0.6, 4}, .Shades{Rgb(0x23805e), Rgb(0x1b6b52)}, .Wear = 0, .Joint = 0},
        .Wainscot = Rgb(0x8a4a30),
        .Furniture = LibraryFurniture,
        .Trinket = BookPile,
        .Emblem = Diamond(0.8f, 1),
        .Festive{Gold, Moss, Bone},
    };
}

RoomDesign Kitchen() {
    return {
        .Floor =
            [](Pen pen) {
                Pave(pen, RoomFloor, {.Size{0.83, 0.75}, .Shades{Rgb(0xe8704a), Rgb(0xffb583)}});
            },
        .Rug =
            [](Pen pen) {
                Bullseye(pen.At({}, {}, {1, 0.82, 1}), 1.9f,
                         {Teal.Shaded(0.7f), Lemon, Teal, Teal, Teal, Teal, Teal, Teal});
                // The crossed spoons share one layer, which does no harm because they are also the
                // same colour.
                for (const float turn : {-35.f, 35.f}) {
                    const MeshBuilder spoon = Over(pen).At({}, {0, 0, turn});
                    spoon.Panel({0, -0.25, 0}, {0.15, 1.4}, Bone).Decal({0, 0.62, 0}, Oval(0.48f, 0.68f), Bone);
                }
            },
        .Wallpaper{.Size{0.8, 0.43}, .Shades{Rgb(0xffe9a8)}, .Stagger = 0.5f, .Joint = 0.04f},
        .Wainscot = Rgb(0x2a9d9a),
        .Furniture = KitchenFurniture,
        .Trinket = [](Pen pen) { Jar(pen.At({}, {}, 1.6), Slime); },
        .Emblem = StarOutline(0.48f, 8, 0.72f),
        .Festive{Slime, Teal, Lemon},
    };
}

RoomDesign Ballroom() {
    return {
        .Floor =
            [](Pen pen) {
                // Draws a square of 10 with six diamonds to a side, then squashes it to 10 by 9.
                // These numbers do not come from `RoomFloor`, so a change of the room's size has
                // to be made here by hand.
                Harlequin(pen.At({}, {}, {1, 0.9, 1}), Area::Around({}, Vec2(10)), 10.f / 6, Rgb(0x5a52c4),
                          Rgb(0xa79df0));
            },
        .Rug =
            [](Pen pen) {
                pen.Decal({}, Circle(2.2f, 32), Gold);
                // An even number of rays lets the two reds alternate without a clash where the
                // circle closes.
                Sunburst(Over(pen), 2.02f, 16, {Rgb(0x9c1c48), Rgb(0xbd2554)});
                Over(pen, 2).Decal({}, StarOutline(1.7f, 8, 0.38f), Gold);
                Bullseye(Over(pen, 3), 0.5f, {Bone, Red});
            },
        .Wallpaper{.Size{0.8, 4}, .Shades{Rgb(0x4a45c2)}, .Wear = 0, .Joint = 0.08f},
        .Wainscot = Rgb(0xb02450),
        .Furniture = BallroomFurniture,
        .Trinket = RoseVase,
        .Emblem = StarOutline(0.55f, 4, 0.4f),
        .Festive{Gold, Red},
    };
}

}  // namespace Content::Scenery
