/*
 * Describes four carnival rooms, each as a RoomDesign filled with drawing functions, colours and
 * an outline. The functions above the designs draw furniture against the back wall or a trinket
 * that stands on its own, and they run only when a design's callbacks are called with a pen. On
 * the wall, negative z points into the room, so layers that lie on each other step a little
 * further into the negative to stay visible.
 */
#include "content/scenery/designs.h"
#include "content/scenery/props.h"

namespace Content::Scenery {
namespace {

constexpr Color Mint = Rgb(0x8ff0d0);

/// A ring of bulbs on a sign.
void Marquee(Pen wall, const Outline& places) {
    for (const Vec2& place : places) {
        // Bulbs are drawn at z = 0 of the given pen, so the caller must move that pen in front of
        // the sign's face.
        wall.Decal({place, 0}, Circle(0.09f, 6), Glowing(Bone)).Glow({place, 0}, 0.3f, Gold.WithAlpha(0.6f), 0.6f);
    }
}

void Awning(Pen wall, const Colours& stripes) {
    // Fifteen stripes of 0.637 make 9.555, which matches the valance below. The odd count lets a
    // two-colour awning end in the colour it began with.
    Along(wall.At({0, 3.55, -0.3}, {-28, 0, 0}), 15, {0.637, 0, 0}, [&](Pen stripe, int i) {
        stripe.Tile({}, {0.637, 0.68}, Cycle(stripes, i));
    });
    Valance(wall.At({0, 3.39, -0.6}), 9.56f, stripes);
}

void Podium(Pen pen, Color colour) {
    // The side narrows by 0.12 over a height of 0.62, a slope of about 11 degrees, and the star is
    // tipped by the same angle to lie flat on it. The later At moves only what follows it in the
    // chain.
    pen.Lathe({}, {{0.52, 0}, {0.4, 0.62}}, colour, 10)
        .Lathe({0, 0.62, 0}, {{0.45, 0}, {0.45, 0.1}, {0, 0.1}}, Gold, 10)
        .At({0, 0.32, -0.47}, {11, 0, 0})
        .Decal({}, StarOutline(0.2f), Bone);
}

void BigTopFurniture(Pen wall) {
    Awning(wall, {Blue, Gold});
    wall.At({0, 0, -0.07})
        .Decal({}, ArchOutline(2.6f, 2.9f), Ink)
        .Both()
        .Decal({0.25, 2.1, -0.01}, Oval(0.26f, 0.16f, 8), Glowing(Lemon));
    Curtains(wall, 2.8f, 2.8f, Rgb(0x2c55c9));
    const MeshBuilder sign = wall.Both().At({3.1, 2, -0.08});
    // The slab is centred on its pen, so its face is at -0.06; the blue star at -0.065 and the
    // bulbs at -0.08 lie in front of it.
    sign.Slab({}, StarOutline(0.85f), 0.12f, Gold).Decal({0, 0, -0.065}, StarOutline(0.55f), Blue);
    Marquee(sign.At({0, 0, -0.08}), Circle(0.78f, 5));
    Podium(wall.Both().At({4.2, 0, -0.6}), Blue);
    // The ball's lowest point is 1.1 - 0.38 = 0.72, exactly the top of the podium. Change one and
    // the other must follow.
    wall.Both().Ball({4.2, 1.1, -0.6}, 0.38, Red).Ring({4.2, 1.1, -0.6}, 0.36f, 0.05f, Bone);
    wall.LightPool({0, 0, -5.4}, 2.8f, Bone.WithAlpha(0.16f));
}

void Target(Pen pen, float radius) {
    // Puts the front of the slab at 0.04 - 0.035 = 0.005, just behind the rings that are drawn at
    // 0.
    pen.Slab({0, 0, 0.04}, Circle(radius), 0.07f, Bone);
    Bullseye(pen, radius, {Red, Bone, Red, Bone, Red});
}

void GalleryFurniture(Pen wall) {
    Awning(wall, {Orange, Bone});
    Along(wall.At({0, 2.25, -0.12}), 7, {1.3, 0, 0}, [](Pen place, int i) {
        place.Panel({0, -0.6, 0.05}, {0.08, 0.8}, Pine);
        // Targets take places 0, 2, 4 and 6, and stars the three between them.
        if (i % 2 == 0) return Target(place, 0.42f);
        place.Slab({}, StarOutline(0.42f), 0.06f, Glowing(Gold, 0.5f));
    });
    for (int row = 0; row < 2; ++row) {
        const Color water = row == 0 ? Blue : Ice;
        // The front row is lower, 0.75 against 1.15, so the back one shows above it, and with one
        // wave fewer its crests fall between those behind. Waves are 0.8 wide on a step of 0.79,
        // which closes the gaps.
        wall.Row(12 - row, {0.79, 0, 0})
            .Slab({0, 0, -0.6 - 0.25 * row}, ArchOutline(0.8f, 1.15f - 0.4f * row), 0.08f, water);
    }
}

void Poster(Pen wall, Color paper, Prop subject) {
    // The frame's face is at -0.04. Paper, rays and subject follow at -0.045, -0.05 and -0.06, so
    // a subject should draw at its pen's origin or nearer to the viewer.
    wall.Box({}, {1.5, 1.9, 0.08}, Gold).Panel({0, 0, -0.045}, {1.32, 1.72}, paper);
    Sunburst(wall.At({0, 0.15, -0.05}), 0.62f, 12, {Bone, Lerp(paper, Bone, 0.5f)});
    wall.Row(2, {0, 0.16, 0}).Panel({0, -0.66, -0.05}, {1, 0.08}, Bone);
    subject(wall.At({0, 0.15, -0.06}));
}

void SideshowFurniture(Pen wall) {
    // The posters are placed one by one instead of mirrored, because their paper and subjects
    // differ.
    Poster(wall.At({-3.15, 2.15, -0.05}, {0, 0, 4}), Red, [](Pen pen) { pen.Decal({}, BatOutline(1.15f), Ink); });
    Poster(wall.At({3.15, 2.15, -0.05}, {0, 0, -4}), Rgb(0x13857f), [](Pen pen) {
        pen.Decal({0, -0.42, 0}, ArchOutline(0.7f, 0.88f), Moss);
        Bullseye(pen.At({0, 0.1, -0.01}), 0.2f, {Bone, Ink});
    });
    const MeshBuilder wheel = wall.At({0, 2.15, -0.1});
    wheel.Slab({}, Circle(1.15f, 20), 0.12f, Gold);
    Sunburst(wheel.At({0, 0, -0.065}), 0.95f, 12, {Ink, Slime, Ink, Pink});
    Marquee(wheel.At({0, 0, -0.07}), Circle(1.05f, 10));
    SmallSkull(wheel.At({0, -0.3, -0.1}), Glowing(Pink));
    Curtains(wall, 3.7f, 3.5f, Red);
    wall.Both().Rod({4.35, 0, -0.5}, {4.35, 1.7, -0.5}, 0.06f, Iron);
    Lantern(wall.Both().At({4.35, 1.7, -0.5}), Slime);
}

void CrystalBall(Pen pen) {
    // The ball reaches down to 0.29, below the rim of the stand at 0.36, so it sits in the cup.
    pen.Lathe({}, {{0.34, 0}, {0.16, 0.2}, {0.26, 0.36}}, Gold, 8)
        .Ball({0, 0.62, 0}, 0.33, Glowing(Teal, 0.6f))
        .Glow({0, 0.62, 0}, 0.8f, Teal.WithAlpha(0.4f), 0.3f);
}

void Lollipop(Pen pen, Color flavour) {
    pen.Rod({}, {0, 1.7, 0}, 0.06f, Bone);
    const MeshBuilder sweet = pen.At({0, 2.1, -0.08}, {15, 0, 0});
    sweet.Slab({}, Circle(0.58f, 20), 0.16f, flavour);
    Sunburst(sweet.At({0, 0, -0.085}), 0.52f, 10, {flavour, Bone});
}

void FerrisWheel(Pen wall) {
    const MeshBuilder hub = wall.At({0, 2.3, -0.35});
    hub.At({}, {90, 0, 0}).Ring({}, 1.45f, 0.07f, Bone).Ring({}, 0.8f, 0.05f, Pink);
    // The hub is 2.3 above the floor, and the legs go down by just as much.
    hub.Both().Rod({}, {0.95, -2.3, -0.2}, 0.09f, Violet);
    hub.Slab({0, 0, -0.15}, StarOutline(0.38f), 0.1f, Glowing(Gold));
    int car = 0;
    for (const Vec2& place : Circle(1.45f, 8)) {
        hub.Rod({}, {place, 0}, 0.035f, Bone);
        // The half turn makes each arch hang from the rim with its round side down.
        hub.At({place, -0.15}, {0, 0, 180})
            .Slab({0, 0.05, 0}, ArchOutline(0.56f, 0.38f), 0.3f, Cycle(PartyColours, car++));
    }
    // Eight cars are 45 degrees apart; turning the bulbs by half of that puts them between the
    // cars.
    Marquee(hub.At({0, 0, -0.1}, {0, 0, 22.5}), Circle(1.45f, 8));
}

void FunfairFurniture(Pen wall) {
    Valance(wall.At({0, BackWallHeight, 0}), 9.56f, {Pink, Bone});
    FerrisWheel(wall);
    Lollipop(wall.At({-2.6, 0, -0.4}, {0, 0, 6}, 1.1), Red);
    Lollipop(wall.At({2.6, 0, -0.4}, {0, 0, -6}, 1.1), Violet);
    Balloons(wall.Both().At({4.05, 0, -0.6}, {}, 1.3));
}

void IceCream(Pen pen) {
    // Every scoop starts below the top of the one under it: the first ends at 0.92 and the second
    // begins at 0.82.
    pen.Lathe({}, {{0.22, 0}, {0.07, 0.08}, {0.28, 0.6}}, Rgb(0xe8a85c), 8)
        .Dome({0, 0.58, 0}, 0.34, Pink)
        .Dome({0, 0.82, 0}, 0.24, Mint)
        .Dome({0, 1.04, 0}, {0.09, 0.14, 0.09}, Red);
}

}  // namespace

// The fields of a design must keep their order of declaration, as designated initialisers require.
// Rug layers rise with the number given to Over, so the last star lies on top.
RoomDesign BigTop() {
    return {
        .Floor = [](Pen pen) { Pave(pen, RoomFloor, {.Shades{Rgb(0xe8b068)}, .Wear = 0.035f, .Joint = 0}); },
        .Rug =
            [](Pen pen) {
                Sunburst(pen, 2.25f, 20, {Red, Bone});
                Over(pen).Decal({}, Circle(1.85f, 40), Rgb(0x2c55c9));
                Over(pen, 2).Decal({}, StarOutline(1.65f), Gold);
                Over(pen, 3).Decal({}, StarOutline(1.05f), Red);
            },
        .Wallpaper{.Size{0.637, 4}, .Shades{Red, Bone}, .Wear = 0, .Joint = 0},
        .Wainscot = Rgb(0x2c55c9),
        .Furniture = BigTopFurniture,
        .Trinket = [](Pen pen) { Podium(pen, Red); },
        .Emblem = StarOutline(0.5f),
        .Festive{Red, Blue, Bone},
    };
}

RoomDesign Gallery() {
    return {
        .Floor =
            [](Pen pen) {
                // The pen is turned by a quarter, so depth and width swap places in the area;
                // otherwise the planks would not cover the floor.
                Pave(pen.At({}, {0, 0, 90}), Area::Around({}, {RoomLayout::Depth, RoomLayout::Width}),
                     {.Size{2.2, 0.625}, .Shades{Rgb(0x4a9be8)}, .Stagger = 0.4f, .Wear = 0.1f});
            },
        .Rug =
            [](Pen pen) {
                Bullseye(pen, 2, {Bone, Orange, Bone, Orange, Bone, Red});
            },
        .Wallpaper{.Size{2.4, 0.43}, .Shades{Rgb(0x233f94)}, .Stagger = 0.5f, .Wear = 0.1f},
        .Wainscot = Orange,
        .Furniture = GalleryFurniture,
        .Trinket = [](Pen pen) { TeddyBear(pen, Pink); },
        .Emblem = Circle(0.4f),
        .Festive{Lemon, Orange},
    };
}

RoomDesign Sideshow() {
    return {
        .Floor =
            [](Pen pen) {
                // The pen stretches y by 1.5, so the 6 given here covers a depth of 9 and the
                // diamonds come out longer than wide.
                Harlequin(pen.At({}, {}, {1, 1.5, 1}), Area::Around({}, {10, 6}), 1, Rgb(0x7a35b8), Rgb(0x9a4fd6));
            },
        .Rug =
            [](Pen pen) {
                pen.Decal({}, StarOutline(2.25f, 14, 0.88f), Gold);
                // Discs that wander off the middle make the eye see a whirl.
                for (int i = 0; i < 4; ++i) {
                    const MeshBuilder ring = Over(pen, i + 1).At({}, {0, 0, 100 * i});
                    // Radii shrink from 1.88 through 1.42 and 0.96 to 0.5, while the shift grows
                    // from 0 to 0.21 and turns by 100 degrees each time. Every disc still lies
                    // inside the one below.
                    ring.Decal({0.07 * i, 0, 0}, Circle(1.88f - 0.46f * i, 28), i % 2 == 0 ? Ink : Slime.Shaded(0.85f));
                }
            },
        .Wallpaper{.Size{0.3, 4}, .Shades{Plum, Rgb(0x46197a)}, .Wear = 0, .Joint = 0},
        .Wainscot = Rgb(0x1f8f66),
        .Furniture = SideshowFurniture,
        .Trinket = CrystalBall,
        .Emblem = StarOutline(0.52f, 6, 0.4f),
        .Festive{Slime, Pink},
    };
}

RoomDesign Funfair() {
    return {
        .Floor =
            [](Pen pen) {
                Pave(pen, RoomFloor, {.Shades{Rgb(0xff9cc8), Rgb(0xffd0e0), Rgb(0xffb8d4)}, .Wear = 0, .Joint = 0.03f});
            },
        .Rug =
            [](Pen pen) {
                pen.Decal({}, StarOutline(2.25f, 18, 0.9f), Bone);
                Sunburst(Over(pen), 1.95f, 18, PartyColours);
                Bullseye(Over(pen, 2), 0.6f, {Bone, Gold});
            },
        .Wallpaper{.Size{0.8, 4}, .Shades{Mint, Rgb(0x5fd6c4)}, .Wear = 0, .Joint = 0},
        .Wainscot = Rgb(0xe8509c),
        .Furniture = FunfairFurniture,
        .Trinket = IceCream,
        .Emblem = StarOutline(0.48f, 6, 0.7f),
        .Festive = PartyColours,
    };
}

}  // namespace Content::Scenery
