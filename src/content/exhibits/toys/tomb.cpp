/*
 * Puts together four toys from an ancient tomb, ready to be looked up by name. Much of the work
 * lies in keeping things hidden or shut at rest and letting them out in the scare, so the offsets
 * of lids, tails and hinges depend on the sizes of what they cover. Calm and scare lambdas receive
 * the same parts in the same order. Parts nested in another part inherit its movement, and their
 * own poses come on top.
 */
#include "content/exhibits/toy.h"
#include "content/exhibits/toy_box.h"

namespace Content {
namespace {

using namespace Palette;

void Sarcophagus(Toy& toy) {
    toy.Base([](Pen pen) {
        const MeshBuilder box = pen.At({0, 0.05, 0.2}, {-20, 0, 0});
        box.Slab({}, ArchOutline(1.4f, 2.6f), 0.55f, Sand).Slab({0, 0.12, 0.28}, ArchOutline(1.15f, 2.35f), 0.02f, Ink);
    });
    // The lid leans by the same -20 degrees as the box, and its origin lies about 0.37 from the
    // box's, out along the tilted front. That is roughly half of each thickness, 0.275 + 0.08, so
    // the lid rests on the box. Change a thickness, the lean or an origin and the others need
    // adjusting.
    SceneObject& lid =
        toy.Part(
               {0, 0.17, 0.55},
               [](Pen pen) {
                   pen.Slab({}, ArchOutline(1.4f, 2.6f), 0.16f, Gold)
                       .Row(4, {0, 0.24, 0})
                       .Box({0, 0.55, 0.08}, {1.2, 0.11, 0.06}, Teal);
                   pen.Slab({0, 1.45, 0.1}, {{-0.66, 0}, {0.66, 0}, {0.45, 0.95}, {-0.45, 0.95}}, 0.12f, Blue);
                   Plate(pen.Row(3, {0, 0.26, 0}), {0, 1.85, 0.165}, {1, 0.09}, Gold);
                   pen.Ball({0, 1.9, 0.18}, {0.36, 0.42, 0.2}, Gold).Rod({0, 1.55, 0.25}, {0, 1.25, 0.25}, 0.07f, Blue);
                   Eye(pen.Both().At({0.15, 1.98, 0.35}), 0.1f);
                   pen.Both().Rod({0.5, 1.05, 0.14}, {-0.25, 1.35, 0.16}, 0.07f, Red);
               })
            .SetLocalRotation(Euler(-20, 0, 0));
    SceneObject& mummy = toy.Part({0, 0.3, 0.4}, [](Pen pen) {
        pen.Taper({}, 0.28f, 0.42f, 1.25f, Bone)
            .At({0, 0.65, 0})
            .Row(3, {0, 0.3, 0})
            .At({}, {0, 0, 12})
            .Ring({}, 0.36f, 0.05f, Sand);
        pen.Both().Capsule({0.45, 1.05, 0}, {0.6, 1.2, 0.8}, 0.14f, Bone);
        CostumeHead(pen.At({0, 1.7, 0}, {}, 1.1), "mummy");
    });
    toy.ScaresByActing(
        {lid, mummy},
        [](Pose& pose, Moment t) {
            pose[0].Turn.z = 2 * t.Wave(0.4f);
            // The mummy's outstretched arms reach 0.8 in front of it and would stick out through
            // the closed lid, so it is hidden until the scare, whose pose does not hide it.
            Hide(pose[1]);
        },
        [](Pose& pose, Moment t) {
            pose[0] = {{0.85f * Pop(t), 0, -0.2}, {0, 35, -14}};
            pose[1] = {{0, 0.3f + 0.15f * t.Hop(3), 0.3f * Pop(t)}, {-12, 0, 10 * t.Wave(1.5f)}};
        },
        {{Effects::Poof(), {0, 1, 0.5}}});
}

void SnakeBasket(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Lathe({}, {{0.55, 0}, {0.85, 0.35}, {0.85, 0.75}, {0.66, 1.1}}, Pine).Disc({0, 1.05, 0}, 0.68f, Ink);
        pen.Ring({0, 1.1, 0}, 0.68f, 0.08f, Sand).Row(2, {0, 0.3, 0}).Ring({0, 0.55, 0}, 0.85f, 0.05f, Red);
        pen.At({-0.85, 0.55, -0.45}, {0, -30, 70}).Dome({}, {0.6, 0.25, 0.6}, Sand);
    });
    // The lunge moves this empty joint and the idle turns the cobra inside it, so the snake can
    // sway while it strikes.
    SceneObject& rising = toy.Part({0, -0.3, 0}, {});
    SceneObject& cobra = Toy::Part(rising, {}, [](Pen pen) {
        // The tail ends 0.4 below the part's origin, at -0.7 overall. Raised by 1.3 it comes to
        // 0.6, still under the basket's rim at 1.1, so the open end stays out of sight.
        pen.Tube({{0, -0.4, -0.2}, {0.18, 0.1, -0.1}, {-0.16, 0.6, -0.1}, {0.05, 1.1, -0.2}, {0, 1.7, -0.1}}, 0.22f,
                 0.18f, Green);
        pen.Ball({0, 1.45, -0.18}, {0.52, 0.55, 0.13}, Moss).Ball({0, 1.35, -0.06}, {0.26, 0.42, 0.14}, Lemon);
        pen.Ball({0, 1.9, 0.1}, {0.32, 0.23, 0.4}, Green);
        Eye(pen.Both().At({0.17, 2.05, 0.28}, {-40, 20, 0}), 0.11f, 0.4f, Glowing(Lemon));
        Teeth(pen.Both(), {0.12, 1.8, 0.42}, 1, 0.1f, -0.26f);
        pen.Both().Tube({{0, 1.82, 0.4}, {0, 1.8, 0.7}, {0.09, 1.8, 0.88}}, 0.035f, 0.015f, Red);
    });
    toy.ScaresByLunging(rising, {0, 1.3, 0.05});
    toy.Idles({cobra}, [](Pose& pose, Moment t) { pose[0].Turn = {0, 18 * t.Wave(0.4f), 5 * t.Wave(0.8f)}; });
}

void MimicChest(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Around(5)
            .Cylinder({0.3, 0, 0.9}, 0.14f, 0.07f, Glowing(Gold, 0.4f))
            .LightPool({}, 1, Gold.WithAlpha(0.06f));
    });
    SceneObject& chest = toy.Part({}, [](Pen pen) {
        pen.Block({0, 0.42, 0}, {1.7, 0.84, 1.15}, Oak).Tile({0, 0.85, 0}, {1.5, 0.95}, Wine);
        pen.Both().Box({0.62, 0.41, 0}, {0.18, 0.84, 1.2}, Gold);
        Teeth(pen, {0, 0.84, 0.47}, 7, 1.5f, 0.28f);
        pen.At({}, {}, {2, 1, 1})
            .Tube({{0, 0.85, -0.3}, {0, 1, 0.3}, {0, 0.88, 0.7}, {0, 0.5, 0.8}}, 0.14f, 0.09f, Pink);
    });
    // The origin is the hinge at the chest's back edge, with the shell drawn 0.58 in front, so a
    // negative turn about x opens the mouth. As a child of the chest, the lid jumps along with it.
    SceneObject& lid = Toy::Part(chest, {0, 0.86, -0.58}, [](Pen pen) {
        // The quarter turn makes the arch a profile from front to back and its thickness of 1.7
        // the width of the chest. The row's spacing of 1.24 then puts the gold bands at 0.62 to
        // either side, in line with those on the chest.
        pen.At({0, 0, 0.58}, {0, 90, 0}, {1, 0.9, 1})
            .Slab({}, ArchOutline(1.15f, 0.65f), 1.7f, Oak)
            .Row(2, {0, 0, 1.24})
            .Slab({}, ArchOutline(1.2f, 0.68f), 0.18f, Gold);
        pen.Box({0, -0.01, 0.58}, {1.5, 0.02, 0.95}, Wine);
        // The negative length makes these teeth point down, against the upward ones on the chest.
        // Six here against seven there lets the rows interlock.
        Teeth(pen, {0, 0, 1.08}, 6, 1.4f, -0.28f);
        Eye(pen.Both().At({0.26, 0.42, 1}, {-45, 0, 0}), 0.16f, 0.4f, Glowing(Lemon));
    });
    toy.ScaresByActing(
        {chest, lid}, [](Pose& pose, Moment t) { pose[1].Turn.x = -8 - 5 * t.Wave(0.5f); },
        [](Pose& pose, Moment t) {
            // The jump and the jaw both use Hop(3), so the mouth is widest, at -85 degrees, at the
            // top of each leap.
            pose[0] = {{0, 0.55f * t.Hop(3), 0.25}, {-8, 0, 8 * t.Wave(1.5f)}, Vec3(0.2f * Pop(t))};
            pose[1].Turn.x = -15 - 70 * t.Hop(3);
        },
        {{Effects::Fountain("🪙", 10), {0, 1.2, 0.2}}});
}

void JackalStatue(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Block({0, 0.25, 0}, {1.5, 0.5, 1.6}, Sand).Box({0, 0.26, 0}, {1.53, 0.14, 1.63}, Teal);
        pen.Capsule({0, 0.85, -0.3}, {0, 1.45, 0}, 0.36f, Iron)
            .Both()
            .Ball({0.36, 0.75, -0.3}, {0.22, 0.3, 0.38}, Iron);
        pen.Both()
            .Capsule({0.22, 1.3, 0.2}, {0.24, 0.6, 0.5}, 0.13f, Iron)
            .Ring({0.24, 0.75, 0.44}, 0.14f, 0.04f, Gold);
        pen.At({0, 1.5, 0.05}, {15, 0, 0}).Taper({}, 0.52f, 0.28f, 0.22f, Gold).Ring({}, 0.52f, 0.05f, Teal);
    });
    // The head is the one moving part, as the body is in the base. Its origin at the neck lets it
    // look round without shifting.
    SceneObject& head = toy.Part({0, 1.75, 0.05}, [](Pen pen) {
        pen.Ball({0, 0.3, 0}, 0.38, Iron).Tube({{0, 0.25, 0.2}, {0, 0.22, 0.85}}, 0.22f, 0.1f, Iron);
        Bead(pen, {0, 0.24, 0.86}, 0.11, Ink);
        Spike(pen.Both(), {0.2, 0.5, -0.05}, {0.36, 1.3, -0.15}, 0.18f, Iron);
        Spike(pen.Both(), {0.21, 0.55, 0.06}, {0.34, 1.15, -0.06}, 0.1f, Gold);
        EvilEyes(pen, {0, 0.48, 0.28}, 0.18f, 0.11f, Sky);
    });
    toy.ScaresByActing(
        {head}, [](Pose& pose, Moment t) { pose[0].Turn.y = 22 * t.Wave(0.2f); },
        [](Pose& pose, Moment t) {
            pose[0] = {{0, 0.2, 0.1}, {-20, 22 * t.Wave(2), 0}, Vec3(0.5f * Pop(t))};
        },
        {{Effects::Flames(Sky), {0, 2.5, 1.2}}});
}

}  // namespace

ToyRecipes TombToys() {
    return {{"sarcophagus", Sarcophagus},
            {"snake_basket", SnakeBasket},
            {"mimic_chest", MimicChest},
            {"jackal_statue", JackalStatue}};
}

}  // namespace Content
