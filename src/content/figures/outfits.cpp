/*
 * Describes what each kind of person looks like: the host, two employees, an assistant and
 * thirteen visitors. Small hair, hat and face sculptors are combined by lambdas in an `Outfit`,
 * which `AddFigure` runs when it sculpts head and torso. An outfit's name is also the name of its
 * meshes, so two outfits that look different must not share one. Visitors get no face from their
 * outfit, because theirs changes; `VisitorFace` supplies it as a separate model.
 */
#include "content/figures/outfits.h"

#include <array>

namespace Content {
namespace {

using namespace Palette;

void BowTie(Pen torso, Color colour) {
    // The tips reach 0.02 past the middle, so the two mirrored halves overlap and leave no gap at
    // the knot.
    Spike(torso.Both(), {0.2, 0.52, 0.3}, {-0.02, 0.52, 0.3}, 0.1f, colour);
}

void Moustache(Pen head, Color colour) {
    OnFace(head, -14).Both().Tube({{0, 0, 0.02}, {0.14, -0.04, 0}, {0.28, 0.04, -0.05}}, 0.06f, 0.015f, colour);
}

void Quiff(Pen head, Color hair) {
    HairCap(head, hair);
    Bead(head.At({0.1, 0.44, 0.24}, {0, 0, -15}), {}, {0.3, 0.16, 0.2}, hair);
}

void Pigtails(Pen head, Color hair) {
    HairCap(head, hair);
    Bead(head.Both().At({0.6, 0, -0.12}, {0, 0, 25}), {}, {0.17, 0.28, 0.17}, hair);
}

void Bun(Pen head, Color hair) {
    HairCap(head, hair);
    head.Ball({0, 0.56, -0.24}, 0.21, hair);
}

void Curls(Pen head, Color hair) {
    HairCap(head, hair);
    // Uses the 40 degree tilt of `HairCap`, so the six curls ring the cap's axis and not the
    // head's.
    Bead(head.At({}, {-40, 0, 0}).Around(6), {0, 0.28, 0.38}, 0.23, hair);
}

void PeakedCap(Pen head, Color cloth) {
    HairCap(head, cloth);
    head.At({0, 0.3, 0.42}, {-18, 0, 0}).Dome({}, {0.33, 0.07, 0.3}, cloth.Shaded(0.75f));
}

void BobbleHat(Pen head, Color wool) {
    HairCap(head, wool);
    // The same tilt as in `HairCap`. Brim and bobble are placed along the cap's axis and would sit
    // askew without it; at 0.58 the brim is just wider than the cap's 0.56.
    const MeshBuilder tilted = head.At({}, {-40, 0, 0});
    tilted.Lathe({}, {{0.58, -0.04}, {0.56, 0.13}}, Snow, 12);
    Bead(tilted, {0, 0.66, 0}, 0.16, Snow);
}

// One row of the table below. The hairdo is a plain function pointer, which lets the table be a
// constant expression.
struct VisitorLook {
    Color Skin;
    void (*Hairdo)(Pen, Color);
    Color Hair;
    Color Top;
    Color Trousers;
    bool WearsDress = false;
};

// A row's place is its visitor's number and becomes part of the mesh name. The size is written
// out, so a new row needs it raised.
constexpr std::array<VisitorLook, 13> VisitorLooks{{
    {Peach, Quiff, Oak, Gold, Blue},
    {Cocoa, Curls, Night, Sky, Iron},
    {Peach, Pigtails, Orange, Green, Snow, true},
    {Tan, PeakedCap, Red, Snow, Blue},
    {Peach, Bun, Lemon, Pink, Snow, true},
    {Cocoa, BobbleHat, Teal, Orange, Night},
    {Tan, Quiff, Night, Red, Sand},
    {Cocoa, Pigtails, Walnut, Lemon, Magenta, true},
    {Peach, Curls, Orange, Teal, Walnut},
    {Tan, Bun, Walnut, Sky, Snow, true},
    {Peach, PeakedCap, Blue, Slime, Iron},
    {Peach, Bun, Steel, Magenta, Iron, true},
    {Tan, BobbleHat, Pink, Blue, Snow},
}};

void SculptFace(Pen head, Expression expression) {
    const MeshBuilder eyes = AtEyes(head);
    const MeshBuilder mouth = OnFace(head, -24);
    switch (expression) {
        case Expression::Default: FriendlyFace(head); break;
        case Expression::Joy:
            // Closed, laughing eyes: the curve of a smile turned by 180 degrees.
            Smile(eyes, {0, -0.05, 0.03}, 0.11f, 0.03f, Ink, 180);
            mouth.Slab({}, {{-0.16, 0.07}, {-0.1, -0.06}, {0, -0.1}, {0.1, -0.06}, {0.16, 0.07}}, 0.03f, Wine);
            // Cheeks, 38 degrees to either side and 14 below the middle line.
            Spot(OnBall(head.Both(), {}, HeadRadius, 38, -14), {}, {0.08, 0.06}, Pink);
            break;
        case Expression::Fright:
            Eye(eyes.At({0.01, 0.02, 0.02}), 0.19f, 0.26f);
            Spot(mouth, {0, -0.02, 0.01}, {0.11, 0.14}, Ink);
            break;
        case Expression::Dead:
            // The eye pen already draws on both sides. Mirroring it once more lays a second bar
            // over the first at the opposite slant, which makes a cross of each eye.
            Plate(eyes.Both().At({0, 0, 0.035}, {0, 0, 45}), {}, {0.28, 0.06}, Ink);
            Bead(mouth, {0.04, -0.03, 0}, {0.07, 0.1, 0.04}, Pink);
            break;
    }
}

}  // namespace

Outfit HeroOutfit() {
    return {.Name = "Host",
            .Skin = Peach,
            .Top = Violet,
            .Trousers = Night,
            .OnHead =
                [](Pen head) {
                    Eye(AtEyes(head), 0.145f, 0.56f);
                    Moustache(head, Walnut);
                    Bead(OnFace(head, -7), {}, 0.07, Tan);
                    HairCap(head, Walnut);
                    const MeshBuilder hat = head.At({0, 0.4, -0.03}, {8, 0, 0});
                    TopHat(hat, Plum, Orange);
                    // The piping tells him from the violet floors.
                    const Paint piping = Glowing(Gold, 0.4f);
                    hat.Lathe({}, {{0.55, 0.01}, {0.55, 0.08}, {0.48, 0.08}}, piping, 14);
                    hat.Lathe({}, {{0.39, 0.635}, {0.32, 0.645}}, piping, 14);
                    // The star is turned by 90 degrees to lie flat on top of the hat, where a
                    // camera looking down sees it.
                    hat.At({0, 0.625, 0}, {90, 0, 0}).Slab({}, StarOutline(0.22f), 0.02f, Glowing(Gold, 0.5f));
                },
            .OnTorso =
                [](Pen torso) {
                    Bead(torso, {0, 0.36, 0.24}, {0.17, 0.26, 0.1}, Snow);
                    BowTie(torso, Orange);
                }};
}

Outfit EmployeeOutfit(int number) {
    // Even numbers give the porter and odd ones the usher, so there are two names and two sets of
    // meshes however many employees there are.
    const bool isFirst = number % 2 == 0;
    const Color uniform = isFirst ? Wine : Moss;
    return {.Name = isFirst ? "Porter" : "Usher",
            .Skin = isFirst ? Tan : Peach,
            .Top = uniform,
            .Trousers = Ink,
            .OnHead =
                [=](Pen head) {
                    FriendlyFace(head);
                    (isFirst ? HairCap : Pigtails)(head, isFirst ? Night : Gold);
                    const MeshBuilder hat = head.At({0, 0.44, -0.06}, {-6, 0, 0});
                    // The ring is in gold to mark the edge of the hat, which has the colour of the
                    // uniform.
                    hat.Cylinder({}, 0.34f, 0.34f, uniform).Ring({0, 0.12, 0}, 0.34f, 0.04f, Gold);
                    Bead(hat, {0, 0.35, 0}, 0.08, Gold);
                },
            .OnTorso =
                [](Pen torso) {
                    // Two rows, mirrored, make four buttons.
                    Spot(torso.Both().Row(2, {0, 0.16, 0}), {0.1, 0.28, 0.32}, {0.045, 0.045}, Gold);
                    Bead(torso.Both(), {0.38, 0.58, 0}, {0.17, 0.06, 0.15}, Gold);
                }};
}

Outfit AssistantOutfit() {
    return {.Name = "Barker",
            .Skin = Peach,
            .Top = Snow,
            .Trousers = Red,
            .OnHead =
                [](Pen head) {
                    Eye(AtEyes(head), 0.14f, 0.56f);
                    Moustache(head, Walnut);
                    HairCap(head, Walnut);
                    // Squeezed to 0.55 of its height and widened by 1.15, the host's top hat turns
                    // into a flat straw hat.
                    TopHat(head.At({0, 0.4, -0.12}, {-12, 0, 0}, {1.15, 0.55, 1.15}), Sand, Red);
                },
            .OnTorso =
                [](Pen torso) {
                    // The pen is flattened to 0.85 in depth just as the trunk is in `SculptTorso`.
                    // Without that the stripes at front and back would stand off the chest.
                    torso.At({}, {}, {1, 1, 0.85}).Around(8).Box({0, 0.22, 0.36}, {0.12, 0.32, 0.04}, Red);
                    BowTie(torso, Blue);
                }};
}

Outfit VisitorOutfit(int number) {
    // Numbers past the table start over: 13 looks like 0, and 14 like 1. The cast to an unsigned
    // type keeps even a negative number within the table.
    const std::size_t index = static_cast<std::size_t>(number) % VisitorLooks.size();
    const VisitorLook& look = VisitorLooks[index];
    // Named after the index and not the number, so visitors 0 and 13 are both "Guest0" and share
    // meshes.
    return {.Name = "Guest" + std::to_string(index),
            .Skin = look.Skin,
            .Top = look.Top,
            .Trousers = look.Trousers,
            .Shoes = look.WearsDress ? Wine : Snow,
            .OnHead = [look](Pen head) { look.Hairdo(head, look.Hair); },
            .OnTorso =
                [look](Pen torso) {
                    // The robe is shortened to three quarters and raised by 0.1, so its hem hangs
                    // 0.125 below the hips instead of 0.3 and leaves the legs in view.
                    if (look.WearsDress) Robe(torso.At({0, 0.1, 0}, {}, {0.95, 0.75, 0.9}), look.Top);
                }};
}

SharedModel VisitorFace(Expression expression) {
    // The name holds the expression alone, so visitors of every look share these models. Nothing
    // that depends on the visitor, such as skin colour, may be drawn in them.
    return Model::Named("Face" + std::to_string(static_cast<int>(expression)),
                        [expression](Pen head) { SculptFace(head, expression); });
}

}  // namespace Content
