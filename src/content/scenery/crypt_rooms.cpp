/*
 * Describes four rooms, a tomb, a catacomb, a hall of mirrors and a laboratory, each as a
 * RoomDesign of callbacks, colours and an outline. Helpers draw single pieces round their pen's
 * origin; a furniture function arranges them along the back wall, and the design at the end refers
 * to that function. Where a row should not look uniform, the helper takes an index and picks its
 * shape or colour from the remainder of a division, so the result is the same each time. Negative
 * z points out of the wall, towards the viewer.
 */
#include "content/scenery/designs.h"
#include "content/scenery/props.h"

namespace Content::Scenery {
namespace {

constexpr Color Sandstone = Rgb(0xedbb6a);
constexpr Color Lapis = Rgb(0x2450c0);
constexpr Color Silver = Rgb(0xdfe6ff);

void WatchfulEye(Pen pen) {
    pen.Decal({}, {{-1, 0}, {-0.5, 0.4}, {0, 0.52}, {0.5, 0.4}, {1, 0}, {0.5, -0.4}, {0, -0.52}, {-0.5, -0.4}}, Bone);
    // The iris radius of 0.44 stays inside the lids, which open to 0.52 at the middle. Over lifts
    // it off the white.
    Bullseye(Over(pen), 0.44f, {Teal, Ink});
}

void Glyph(Pen pen, int index) {
    // Colours repeat after three and shapes after four, so a pairing returns only after twelve.
    // The index must not be negative, since its remainder would then fall through to the star.
    const Color ink = Cycle(Colours{Lapis, Rgb(0xb5402c), Rgb(0x13857f)}, index);
    switch (index % 4) {
        case 0:
            pen.Panel({0, -0.08, 0}, {0.08, 0.36}, ink)
                .Panel({}, {0.34, 0.08}, ink)
                .Decal({0, 0.16, 0}, Oval(0.2f, 0.26f, 7), ink);
            break;
        case 1: pen.Decal({}, {{-0.22, -0.2}, {0.22, -0.2}, {0, 0.24}}, ink); break;
        case 2: pen.Decal({}, BatOutline(0.56f), ink); break;
        default: pen.Decal({}, StarOutline(0.24f, 6, 0.55f), ink);
    }
}

void LotusColumn(Pen pen) {
    pen.Lathe({}, {{0.45, 0}, {0.45, 0.25}, {0.33, 0.3}, {0.3, 2.7}}, Sandstone, 10)
        .Lathe({0, 2.7, 0}, {{0.3, 0}, {0.38, 0.35}, {0.56, 0.6}, {0, 0.6}}, Teal, 10)
        .Block({0, 3.42, 0}, {0.85, 0.26, 0.85}, Gold);
    // The bands are centred at heights 0.75, 1.6 and 2.45. Their radius of at least 0.34 exceeds
    // the shaft's 0.33, and they share its ten sides, so the facets line up and the shaft does not
    // poke through.
    pen.Row(3, {0, 0.85, 0}).Lathe({0, 1.6, 0}, {{0.345, 0}, {0.34, 0.18}}, Lapis, 10);
}

void TombFurniture(Pen wall) {
    Along(wall.At({0, 3.45, 0}), 24, {0.4, 0, 0}, [](Pen tile, int i) {
        tile.Panel({}, {0.4, 0.3}, Cycle(Colours{Lapis, Gold, Teal, Gold}, i));
    });
    // The face of the pyramid is at -0.06 - 0.07 = -0.13; the eye is therefore drawn at -0.14.
    wall.Slab({0, 0.9, -0.06}, {{-1.45, 0}, {1.45, 0}, {0, 2.5}}, 0.14f, Glowing(Gold, 0.3f))
        .Glow({0, 2, -0.2}, 1.3f, Teal.WithAlpha(0.25f), 0.2f);
    WatchfulEye(wall.At({0, 2, -0.14}, {}, {0.68, 0.68, 1}));
    for (int row = 0; row < 3; ++row) {
        // Rows start at 0, 5 and 10. That shifts the shape by one and the colour by two from row
        // to row, so no column repeats a shape or a colour.
        Along(wall.Both().At({3.35, 1.5 + 0.65 * row, 0}), 3, {0.65, 0, 0},
              [&](Pen place, int i) { Glyph(place, i + 5 * row); });
    }
    LotusColumn(wall.Both().At({1.8, 0, -0.45}));
    Brazier(wall.Both().At({4.25, 0, -0.6}, {}, 1.15), Gold, Orange);
}

void Niche(Pen wall, int index) {
    wall.Decal({0, -0.06, 0}, ArchOutline(1.04f, 1), Stone).Decal({0, 0, -0.01}, ArchOutline(0.84f, 0.84f), Ink);
    wall.Box({0, -0.04, -0.2}, {1, 0.1, 0.4}, Stone);
    // Returns early, so a niche holds either a candle or a skull.
    if (index % 4 == 1) return WaxCandle(wall.At({0, 0, -0.2}), 0.3f, Slime);
    // The remainder by three turns the skull by -14, 0 or 14 degrees, and only those turned by -14
    // get shining eyes.
    SmallSkull(wall.At({0, 0, -0.2}, {0, index % 3 * 14 - 14, 0}, 1.1), index % 3 == 0 ? Glowing(Slime) : Ink);
}

void CatacombFurniture(Pen wall) {
    for (int row = 0; row < 2; ++row) {
        // A loop over the sides instead of a mirror lets left and right differ.
        for (const int side : {-1, 1}) {
            // Adding side + 1 gives 0 on the left and 2 on the right, which keeps the index from
            // going negative. The lower left row gets 0, 1, 2 and the upper right one 4, 5, 6, so
            // candles, at 1 and 5, stand once on each side.
            Along(wall.At({3.05 * side, 1.3 + 1.2 * row, 0}), 3, {1.12, 0, 0},
                  [&](Pen place, int i) { Niche(place, i + 2 * row + side + 1); });
        }
    }
    // The stone's face is at -0.25, the glowing opening at -0.26, and the bars further out still,
    // so that they show dark against the light.
    wall.Slab({0, 0, -0.1}, ArchOutline(2.6f, 3.4f), 0.3f, Stone)
        .Decal({0, 0, -0.26}, ArchOutline(2, 3.05f), Glowing(Rgb(0x1f7a45)))
        .Glow({0, 1.6, -0.3}, 1.9f, Slime.WithAlpha(0.3f), 0.3f)
        .LightPool({0, 0, -1}, 2.8f, Slime.WithAlpha(0.22f), 0.3f);
    wall.Row(5, {0.4, 0, 0}).Box({0, 1.5, -0.28}, {0.08, 3, 0.04}, Ink);
    wall.Row(2, {0, 1.1, 0}).Box({0, 1.6, -0.29}, {2, 0.09, 0.04}, Ink);
    SmallSkull(wall.At({0, 2.95, -0.35}, {}, 1.4), Glowing(Slime));
    Toadstools(wall.Both().At({4.2, 0, -0.65}, {}, 1.3), Teal);
    Candles(wall.Both().At({1.6, 0, -0.8}), Slime);
}

void SkullOnBones(Pen pen) {
    OldBone(pen.At({}, {0, 35, 0}, 1.2));
    OldBone(pen.At({}, {0, -35, 0}, 1.2));
    SmallSkull(pen.At({0, 0.08, 0}, {}, 1.3), Glowing(Slime));
}

void Mirror(Pen wall, const Outline& shape, Color glass) {
    // The frame is the same outline enlarged by 1.2 and 1.1, which leaves a rim round the glass.
    // This works only for outlines centred on the origin.
    wall.At({}, {}, {1.2, 1.1, 1}).Slab({}, shape, 0.14f, Silver);
    wall.Decal({0, 0, -0.075}, shape, Glowing(glass, 0.8f)).Glow({}, 1.2f, glass.WithAlpha(0.2f));
    wall.At({0, 0, -0.08}, {0, 0, -35})
        .Panel({-0.12, 0.1, 0}, {0.16, 1}, Glowing(Color::White()))
        .Panel({0.12, 0, 0}, {0.06, 0.8}, Glowing(Color::White()));
    wall.Slab({0, 1.3, -0.05}, Diamond(0.3f, 0.4f), 0.14f, Glowing(Pink, 0.6f));
}

void MirrorsFurniture(Pen wall) {
    Along(wall.At({0, 2.05, -0.08}), 5, {1.85, 0, 0}, [](Pen place, int i) {
        // Places 0, 2 and 4 get round mirrors; the two between have only six sides.
        if (i % 2 == 0) return Mirror(place, Oval(1.25f, 2.2f, 16), Ice);
        Mirror(place, Oval(1.25f, 2.2f, 6), Rgb(0xdcb8ff));
    });
    Crystals(wall.Both().At({4.25, 0, -0.6}, {}, 1.6), Violet);
    Crystals(wall.Both().At({1.5, 0, -0.7}, {}, 1.1), Ice);
}

void Tank(Pen pen, Color brew) {
    // The three parts stack without gaps: the base ends at 0.7, the glass adds 1.8, and the lid
    // starts at 2.5. All have twelve sides, so their edges meet.
    pen.Lathe({}, {{0.6, 0}, {0.6, 0.6}, {0.5, 0.7}}, Steel, 12)
        .Lathe({0, 0.7, 0}, {{0.5, 0}, {0.5, 1.8}}, Glowing(brew, 0.75f), 12)
        .Lathe({0, 2.5, 0}, {{0.58, 0}, {0.58, 0.2}, {0.3, 0.45}, {0.12, 0.5}, {0.12, 1}}, Steel, 12)
        .Glow({0, 1.7, 0}, 1.4f, brew.WithAlpha(0.3f), 0.2f)
        .LightPool({0, 0, -0.5}, 2, brew.WithAlpha(0.3f), 0.2f);
    pen.Both()
        .Decal({0.16, 2, -0.5}, Circle(0.14f, 8), Glowing(Bone))
        .Decal({0.13, 1.98, -0.51}, Circle(0.06f, 6), Ink);
    Along(pen.At({0, 1.25, -0.51}), 3, {0.1, 0.28, 0}, [](Pen bubble, int i) {
        // Moves only the middle bubble to the left, which turns the slanted line into a zigzag.
        bubble.Decal({i % 2 * -0.25, 0, 0}, Circle(0.06f, 6), Glowing(Bone));
    });
}

void Gauge(Pen pen, float reading) {
    pen.Slab({}, Circle(0.34f, 12), 0.12f, Gold).Decal({0, 0, -0.065}, Circle(0.26f, 12), Glowing(Bone, 0.6f));
    // The reading is a turn in degrees from upright, positive to the left. The needle runs from
    // -0.03 to 0.23 and so stays within the dial's radius of 0.26.
    pen.At({0, 0, -0.07}, {0, 0, reading}).Panel({0, 0.1, 0}, {0.05, 0.26}, Red);
}

void Bolt(Pen pen, Paint paint) {
    // The second triangle is the first turned by 180 degrees; they overlap round the middle and
    // form one bolt.
    pen.Decal({}, {{0.22, 0.6}, {-0.34, -0.1}, {0.08, -0.1}}, paint)
        .Decal({}, {{-0.22, -0.6}, {0.34, 0.1}, {-0.08, 0.1}}, paint);
}

void LaboratoryFurniture(Pen wall) {
    constexpr Color Copper = Rgb(0xe8834a);
    // Each pipe is as long as the step of 2.4, so the four join into one of 9.6.
    wall.Row(4, {2.4, 0, 0}).Rod({-1.2, 3.42, -0.4}, {1.2, 3.42, -0.4}, 0.12f, Copper);
    Tank(wall.At({-4.05, 0, -0.55}), Slime);
    Tank(wall.At({4.05, 0, -0.55}), Pink);
    wall.Block({0, 1.5, -0.25}, {2.9, 3, 0.5}, Iron).Panel({0, 2.25, -0.51}, {2.3, 1.05}, Glowing(Rgb(0x0d4a40)));
    // The trace keeps within the screen, which covers heights from 1.725 to 2.775, and floats just
    // in front of it.
    wall.Tube({{-1.05, 2.2, -0.53},
               {-0.45, 2.2, -0.53},
               {-0.25, 2.65, -0.53},
               {0.05, 1.85, -0.53},
               {0.3, 2.25, -0.53},
               {1.05, 2.2, -0.53}},
              0.04f, 0.04f, Glowing(Slime));
    Along(wall.At({0, 1.4, -0.51}), 6, {0.4, 0, 0},
          [](Pen lamp, int i) { lamp.Decal({}, Circle(0.11f, 8), Glowing(Cycle(PartyColours, i))); });
    wall.Both().Rod({2.45, 1.1, -0.1}, {2.45, 3.4, -0.3}, 0.08f, Copper);
    // Placed singly, unlike the mirrored pipes, because the readings differ.
    Gauge(wall.At({-2.45, 2.6, -0.36}), 50);
    Gauge(wall.At({2.45, 2.6, -0.36}), -70);
    // The bench is 1.1 high, the height at which the flasks are placed.
    wall.Both().Block({2.45, 0.55, -0.4}, {1.8, 1.1, 0.8}, Steel);
    Along(wall.Both().At({2.45, 1.1, -0.5}, {}, 1.15), 3, {0.5, 0, 0}, [](Pen place, int i) {
        Flask(place, Cycle(Colours{Pink, Lemon, Teal}, i));
    });
}

}  // namespace

RoomDesign Tomb() {
    return {
        .Floor =
            [](Pen pen) {
                Pave(pen, RoomFloor,
                     {.Size{1.45, 1}, .Shades{Sandstone}, .Stagger = 0.5f, .Wear = 0.08f, .Joint = 0.07f});
            },
        .Rug =
            [](Pen pen) {
                pen.Decal({}, StarOutline(2.25f, 16, 0.8f), Rgb(0xc7622e));
                // Repeating Lapis fills the middle in one colour and leaves gold and teal as
                // narrow bands at the edge.
                Bullseye(Over(pen), 1.75f, {Gold, Teal, Lapis, Lapis, Lapis, Lapis, Lapis, Lapis});
                WatchfulEye(Over(pen, 2));
            },
        .Wallpaper{.Size{1.2, 0.62}, .Shades{Rgb(0xf5cd85)}, .Stagger = 0.5f, .Joint = 0.03f},
        .Wainscot = Lapis,
        .Furniture = TombFurniture,
        .Trinket = [](Pen pen) { Urn(pen, Gold, Lapis); },
        .Emblem = Circle(0.55f, 3),
        .Festive{Teal, Blue},
    };
}

RoomDesign Catacomb() {
    return {
        .Floor =
            [](Pen pen) {
                const Colours cobbles{Rgb(0x5f9470), Rgb(0x6c9c80), Rgb(0x588a78)};
                Pave(
                    pen, RoomFloor,
                    {.Size{1, 0.82}, .Shades = cobbles, .Stagger = 0.43f, .Wear = 0.1f, .Joint = 0.09f, .Chip = 0.26f});
            },
        .Rug =
            [](Pen pen) {
                constexpr Color Pit = Rgb(0x24473f);
                Bullseye(pen, 2.05f, {Stone, Pit, Pit, Pit, Pit, Pit, Pit, Pit, Pit});
                // Draws a skull in layers: the cranium with a row of four teeth, then nose and
                // sockets, then shining eyes. Row and Both affect only the shapes that come after
                // them in the chain.
                Over(pen)
                    .Decal({0, 0.25, 0}, Oval(2, 1.7f, 20), Bone)
                    .Row(4, {0.29, 0, 0})
                    .Panel({0, -0.75, 0}, {0.24, 0.6}, Bone);
                Over(pen, 2)
                    .Decal({0, -0.35, 0}, Circle(0.17f, 3), Pit)
                    .Both()
                    .Decal({0.43, 0.15, 0}, Circle(0.3f), Pit);
                Over(pen, 3).Both().Decal({0.41, 0.13, 0}, Circle(0.11f, 8), Glowing(Slime));
            },
        .Wallpaper{.Size{0.9, 0.5}, .Shades{Rgb(0x4f7a6c)}, .Stagger = 0.5f, .Wear = 0.14f},
        .Wainscot = Rgb(0x3c5c58),
        .Furniture = CatacombFurniture,
        .Trinket = SkullOnBones,
        .Emblem = BatOutline(1.2f),
        .Festive{Slime, Bone},
    };
}

RoomDesign Mirrors() {
    return {
        .Floor =
            [](Pen pen) {
                // The stretch of 1.44 turns 6.25 into a depth of 9, so area and scale must be
                // changed together.
                Harlequin(pen.At({}, {}, {1, 1.44, 1}), Area::Around({}, {10, 6.25}), 1.25f, Rgb(0x7fb8ff),
                          Rgb(0xb5dcff));
            },
        .Rug =
            [](Pen pen) {
                pen.Decal({}, Circle(2.25f, 8), Silver);
                Over(pen).Decal({}, Circle(2.05f, 8), Rgb(0x6a48d0));
                Over(pen, 2).Decal({}, StarOutline(1.85f, 8, 0.42f), Rgb(0xc9a6ff));
                Over(pen, 3).Decal({}, StarOutline(1.3f, 4, 0.3f), Glowing(Color::White(), 0.5f));
            },
        .Wallpaper{.Size{0.46, 4}, .Shades{Rgb(0x6a48d0), Rgb(0x5a3ab8)}, .Wear = 0, .Joint = 0},
        .Wainscot = Rgb(0x7a8fe8),
        .Furniture = MirrorsFurniture,
        .Trinket = [](Pen pen) { Crystals(pen, Pink); },
        .Emblem = Diamond(0.65f, 1.05f),
        .Festive{Pink, Color::White(), Violet},
    };
}

RoomDesign Laboratory() {
    return {
        .Floor =
            [](Pen pen) {
                Pave(pen, RoomFloor, {.Size{1.25, 1.125}, .Shades{Rgb(0x6f8fb0), Rgb(0x6482a6)}, .Joint = 0.07f});
                // Two nested rows make 49 studs, spaced exactly like the tiles, so they sit where
                // the joints cross. Change the tile size and these steps must change too.
                Over(pen).Row(7, {0, 1.125, 0}).Row(7, {1.25, 0, 0}).Decal({}, Diamond(0.24f, 0.24f), Steel);
            },
        .Rug =
            [](Pen pen) {
                Sunburst(pen, 2.1f, 24, {Lemon, Ink});
                Bullseye(Over(pen), 1.75f, {Steel, Iron, Iron, Iron, Iron, Iron, Iron, Iron});
                Bolt(Over(pen, 2).At({}, {}, {2.1, 2.1, 1}), Glowing(Teal));
            },
        .Wallpaper{.Size{0.8, 0.75}, .Shades{Rgb(0x8fe0d0)}, .Joint = 0.04f},
        .Wainscot = Rgb(0x2c7f8f),
        .Furniture = LaboratoryFurniture,
        .Trinket = [](Pen pen) { Flask(pen.At({}, {}, 1.8), Slime); },
        .Emblem = Circle(0.45f, 6),
        .Festive{Teal, Slime},
    };
}

}  // namespace Content::Scenery
