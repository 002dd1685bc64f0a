/*
 * Builds four shooting-gallery toys, two of which stand on the scenery drawn by Stall. A recipe
 * puts its targets into one or more moving parts and gives them a resting motion of their own,
 * while the scare motion is the same Jiggle for all four. Stall and Jiggle are therefore shared: a
 * change to the counter height or to the hop shows up in several toys at once.
 */
#include "content/exhibits/toy.h"
#include "content/exhibits/toy_box.h"

namespace Content {
namespace {

using namespace Palette;

/// Two posts and a board to hang things on, under a striped valance.
void Stall(Pen pen, Color colour) {
    pen.Block({0, 0.35, 0}, {2.1, 0.7, 0.9}, colour).Box({0, 1.4, -0.45}, {2, 1.7, 0.08}, Night);
    pen.Both().Rod({1.02, 0, -0.4}, {1.02, 2.4, -0.4}, 0.07f, Gold);
    // Rows are centred on the pen, so four beads and three beads at the same 0.56 spacing
    // interleave: coloured ones at ±0.28 and ±0.84, white ones at 0 and ±0.56. Both rows must keep
    // one spacing for the stripes to alternate.
    Bead(pen.Row(4, {0.56, 0, 0}), {0, 2.32, -0.35}, {0.17, 0.2, 0.16}, colour);
    Bead(pen.Row(3, {0.56, 0, 0}), {0, 2.32, -0.35}, {0.17, 0.2, 0.16}, Snow);
    pen.Row(3, {0.6, 0, 0}).Slab({0, 0.36, 0.46}, StarOutline(0.18f), 0.03f, Lemon);
}

/// The gallery's toys are shot at rather than looked at, so a flourish is all the scare that they have.
void Jiggle(Pose& pose, Moment t) {
    // Writes to the first pose only, so the parts list must not be empty. For DuckRow, which
    // passes two parts, this means the lower row does the hopping.
    pose[0] = {{0, 0.3f * t.Hop(4), 0}, {0, 0, 8 * t.Wave(2)}};
}

void DuckRow(Toy& toy) {
    toy.Base([](Pen pen) {
        Stall(pen, Blue);
        Bead(pen.Row(6, {0.34, 0, 0}), {0, 0.72, 0.35}, {0.22, 0.18, 0.06}, Sky);
        pen.Box({0, 1.4, -0.3}, {2, 0.08, 0.3}, Sky);
    });
    const auto ducks = [](Pen pen) {
        const MeshBuilder duck = pen.Row(3, {0.6, 0, 0});
        Bead(duck, {0, 0.16, 0}, {0.26, 0.18, 0.17}, Lemon);
        Bead(duck, {0.12, 0.42, 0}, 0.16, Lemon);
        Spike(duck, {0.22, 0.4, 0}, {0.42, 0.4, 0}, 0.08f, Orange);
        Spot(duck, {0.14, 0.47, 0.15}, {0.04, 0.04}, Ink);
    };
    // The ducks are modelled facing positive x, and a width scale of -1 turns this row to face the
    // other way. The lambda is captured by value, so the drawing code does not depend on the local
    // variable.
    SceneObject& upper = toy.Part({0, 1.44, -0.22}, [=](Pen pen) { ducks(pen.At({}, {}, {-1, 1, 1})); });
    toy.ScaresByActing(
        {toy.Part({0, 0.72, 0.12}, ducks), upper},
        [](Pose& pose, Moment t) {
            pose[0].Move = {0.16f * t.Wave(0.4f), 0.05f * t.Hop(2), 0};
            pose[1].Move = {-0.16f * t.Wave(0.5f), 0.05f * t.Hop(2.4f), 0};
        },
        Jiggle);
}

void Balloons(Toy& toy) {
    toy.Base([](Pen pen) { JackOLantern(pen.At({0, 0.35, 0}, {}, 0.42)); });
    SceneObject& bunch = toy.Part({0, 0.7, 0}, [](Pen pen) {
        const std::pair<Vec3, Color> balloons[] = {{{-0.7, 1.3, 0}, Red},
                                                   {{0.7, 1.35, 0}, Sky},
                                                   {{-0.3, 1.9, -0.3}, Lemon},
                                                   {{0.35, 2, -0.3}, Magenta},
                                                   {{0, 1.2, 0.35}, Slime}};
        for (const auto& [place, colour] : balloons) {
            pen.Rod({}, place, 0.015f, Snow).Ball(place, {0.37, 0.44, 0.37}, Glowing(colour, 0.25f));
            // The pen moves to the balloon before it is mirrored, so the two eyes straddle that
            // balloon's own centre. Mirroring first would reflect about the middle of the toy
            // instead.
            Spot(OnBall(pen.At(place).Both(), {}, 0.4f, 20, 35), {}, {0.06, 0.08}, Ink);
            Spot(OnBall(pen, place, 0.39f, 0, 8), {}, {0.07, 0.08}, Ink);
        }
    });
    toy.ScaresByActing(
        {bunch},
        [](Pose& pose, Moment t) {
            pose[0].Turn = {3 * t.Wave(0.3f), 0, 6 * t.Wave(0.4f)};
        },
        Jiggle);
}

void Bullseye(Toy& toy) {
    toy.Base([](Pen pen) { pen.Taper({}, 0.7f, 0.5f, 0.25f, Oak).Rod({}, {0, 1.2, -0.15}, 0.1f, Steel); });
    SceneObject& target = toy.Part({0, 1.5, 0}, [](Pen pen) {
        // The target is built lying flat, with y pointing out of its face, and tipped up by 62
        // degrees as a whole. The discs sit 0.01 apart so that no two coloured faces share a
        // plane, and the eye is turned by -90 because it is modelled facing z.
        const MeshBuilder board = pen.At({}, {62, 0, 0});
        board.Cylinder({0, -0.14, 0}, 0.98f, 0.14f, Red).Disc({0, 0.01, 0}, 0.76f, Snow).Disc({0, 0.02, 0}, 0.54f, Red);
        Eye(board.At({0, 0.04, 0}, {-90, 0, 0}), 0.3f);
        board.Rod({0.55, 0, -0.3}, {0.7, 0.6, -0.4}, 0.03f, Pine).Cone({0.7, 0.5, -0.4}, 0.11f, 0.2f, Teal);
    });
    toy.ScaresByActing(
        {target},
        [](Pose& pose, Moment t) {
            pose[0].Turn = {0, 14 * t.Wave(0.35f), 8 * t.Wave(0.7f)};
        },
        Jiggle);
}

void MaskShelf(Toy& toy) {
    toy.Base([](Pen pen) { Stall(pen, Magenta); });
    SceneObject& masks = toy.Part({0, 1.3, -0.15}, [](Pen pen) {
        const auto hung = [&](const Vec3& place) { return pen.At(place, {}, {0.58, 0.58, 0.4}); };
        CostumeHead(hung({-0.5, 0.45, -0.1}), "werewolf");
        CostumeHead(hung({0.5, 0.45, -0.1}), "zombie");
        CostumeHead(hung({-0.5, -0.28, 0.3}), "pumpkin_head");
        Skull(pen.At({0.5, -0.25, 0.3}, {}, 0.32));
    });
    toy.ScaresByActing(
        {masks}, [](Pose& pose, Moment t) { pose[0].Move.y = 0.04f * t.Wave(0.6f); }, Jiggle);
}

}  // namespace

ToyRecipes GalleryToys() {
    return {{"duck_row", DuckRow}, {"balloons", Balloons}, {"bullseye", Bullseye}, {"mask_shelf", MaskShelf}};
}

}  // namespace Content
