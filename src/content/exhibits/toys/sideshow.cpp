/*
 * Assembles four fairground toys from primitive shapes and gives them their movement. Scenery that
 * stays put goes into the base, and whatever moves becomes a part with its own origin, about which
 * its pose turns it. Where two motions have to run at once, they are put on a parent and its child
 * instead of on one object. A pose gives a move, a turn and a growth, in that order, and a growth
 * of 0 keeps the normal size.
 */
#include "content/exhibits/toy.h"
#include "content/exhibits/toy_box.h"

namespace Content {
namespace {

using namespace Palette;

void FortuneTeller(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Block({0, 0.45, 0}, {1.8, 0.9, 1.4}, Wine).Block({0, 0.92, 0}, {1.9, 0.1, 1.5}, Gold);
        pen.Slab({0, 0.45, 0.71}, StarOutline(0.3f), 0.04f, Gold)
            .Slab({0, 0.9, -0.68}, ArchOutline(1.8f, 2), 0.1f, Plum);
        // Steps through -80, -48, -16, 16, 48 and 80, which makes six bulbs. These whole numbers
        // are exact as floats, so the last one is not lost to rounding. The roll swings each bulb
        // round a centre at height 2, at a distance of 0.85.
        for (float roll = -80; roll <= 80; roll += 32)
            Bead(pen.At({0, 2, -0.6}, {0, 0, roll}), {0, 0.85, 0}, 0.09, Glowing(Flame));
        pen.Ball({0, 1.18, 0.48}, 0.23, Glowing(Ice)).Glow({0, 1.18, 0.48}, 0.9f, Sky.WithAlpha(0.5f), 0.4f);
    });
    SceneObject& seer = toy.Part({0, 0.95, -0.15}, [](Pen pen) {
        pen.Dome({}, {0.52, 0.65, 0.36}, Teal).Both().Capsule({0.45, 0.35, 0}, {0.4, 0.28, 0.5}, 0.1f, Teal);
        Skull(pen.At({0, 0.85, 0.05}, {}, 0.38), Magenta);
        pen.Ball({0, 1.22, -0.1}, {0.46, 0.28, 0.4}, Orange);
        Bead(pen, {0, 1.26, 0.3}, 0.1, Glowing(Red));
        Spike(pen, {0, 1.3, 0.24}, {0, 1.85, 0.1}, 0.09f, Snow);
    });
    toy.ScaresByActing(
        {seer},
        [](Pose& pose, Moment t) {
            pose[0].Turn = {3 * t.Wave(0.4f, 0.25f), 0, 6 * t.Wave(0.4f)};
        },
        [](Pose& pose, Moment t) {
            // The move and the growth are both scaled by Pop, so the seer leaves her seat and
            // swells together; at a Pop of 1 she is 0.45 up, 0.4 forwards and half as large again.
            pose[0] = {Vec3(0, 0.45, 0.4) * Pop(t), {8, 0, 12 * t.Wave(4)}, Vec3(0.5f * Pop(t))};
        },
        {{Effects::Fountain("🃏", 4), {0, 1.3, 0.5}}});
}

void VoodooDoll(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Dome({}, {0.85, 0.4, 0.75}, Red).Rod({}, {0, 1.1, -0.1}, 0.05f, Oak);
        Candle(pen.Both().At({0.95, 0, 0.4}), 0.4f, 0.09f, Magenta);
    });
    // An empty joint at the height of the doll's waist. The idle sway turns this joint while the
    // scare shakes the doll inside it, so neither motion has to share a pose with the other.
    SceneObject& swaying = toy.Part({0, 1.1, 0}, {});
    SceneObject& doll = Toy::Part(swaying, {}, [](Pen pen) {
        pen.Ball({0, 0.1, 0}, {0.4, 0.5, 0.3}, Sand)
            .Both()
            .Capsule({0.3, 0.35, 0}, {0.82, 0.45, 0}, 0.16f, Sand)
            .Capsule({0.18, -0.2, 0}, {0.36, -0.6, 0.1}, 0.17f, Sand);
        pen.Slab({0, 0.1, 0.29}, {{0, -0.2}, {0.2, 0.06}, {0.1, 0.16}, {0, 0.08}, {-0.1, 0.16}, {-0.2, 0.06}}, 0.05f,
                 Red);
        const Vec3 head{0, 1, 0};
        pen.Ball(head, 0.52, Sand);
        // The face is laid out on a radius of 0.53 round a head of 0.52, which keeps the flat
        // button and stitches just outside the surface instead of buried in it.
        Spot(OnBall(pen, head, 0.53f, -24, 26), {}, {0.17, 0.17}, Teal);
        Plate(OnBall(pen, head, 0.53f, 24, 26).Both().At({}, {0, 0, 45}), {}, {0.32, 0.07}, Ink);
        Plate(OnBall(pen, head, 0.53f, 0, -4), {}, {0.44, 0.04}, Ink);
        Plate(OnBall(pen, head, 0.53f, 0, -4).Row(4, {0.11, 0, 0}), {}, {0.03, 0.14}, Ink);
        // Only the first entry needs its type spelt out, as the list takes its element type from
        // it.
        for (const auto& [tip, colour] :
             {std::pair(Vec3(0.7, 1.65, 0), Red), {{-0.6, 1.75, 0}, Lemon}, {{-0.65, 0, 0.6}, Sky}}) {
            // The pin starts inside the doll at 0.6 of the tip's height. For the red one that is
            // 1.65 * 0.6 = 0.99, almost the centre of the head at 1.
            pen.Rod({0, tip.y * 0.6, 0}, tip, 0.025f, Steel);
            Bead(pen, tip, 0.13, colour);
        }
    });
    toy.ScaresByShaking(doll, 45);
    toy.Idles({swaying}, [](Pose& pose, Moment t) { pose[0].Turn.z = 5 * t.Wave(0.45f); });
}

void TentacleTank(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Cylinder({}, 0.9f, 1, Teal).Disc({0, 1.01, 0}, 0.84f, Glowing(Sky, 0.6f));
        pen.Row(2, {0, 0.9, 0}).Ring({0, 0.55, 0}, 0.9f, 0.07f, Gold);
        Forwards(pen, {0, 0.55, 0.9}).Ring({}, 0.24f, 0.05f, Gold).Disc({0, 0.02, 0}, 0.24f, Glowing(Ice));
    });
    SceneObject& head = toy.Part({0, 1, 0}, [](Pen pen) {
        pen.Ball({0, 0.15, 0}, {0.48, 0.55, 0.45}, Magenta);
        Eye(OnBall(pen.Both(), {0, 0.15, 0}, 0.45f, 27, 24), 0.16f, 0.4f, Glowing(Lemon));
    });
    SceneObject& arms = toy.Part({0, 0.95, 0}, [](Pen pen) {
        // Five arms stand 72 degrees apart. The extra turn of 36, half that gap, leaves an opening
        // at the front, so no arm rises straight before the face.
        const MeshBuilder arm = pen.At({}, {0, 36, 0}).Around(5);
        arm.Tube({{0, 0, 0.6}, {0.05, 0.4, 0.75}, {-0.08, 0.8, 0.68}, {0, 1.1, 0.85}, {0, 1.05, 1.05}}, 0.17f, 0.03f,
                 Magenta);
        Bead(arm.Row(2, {0, 0.28, 0}), {0, 0.5, 0.61}, 0.07, Pink);
    });
    toy.ScaresByActing(
        {head, arms},
        [](Pose& pose, Moment t) {
            pose[0].Move.y = 0.08f * t.Wave(0.4f);
            // Growth in y runs from -0.4 to -0.2 as Wave goes from -1 to 1, so the arms stay
            // shortened until the scare stretches them.
            pose[1] = {{}, {0, 10 * t.Wave(0.3f), 0}, {0, 0.1f * t.Wave(0.6f) - 0.3f, 0}};
        },
        [](Pose& pose, Moment t) {
            pose[0] = {{0, 0.55f * Pop(t), 0}, {}, Vec3(0.6f * Pop(t))};
            pose[1] = {{}, {0, 30 * t.Wave(2), 8 * t.Wave(3)}, Vec3(0.35, 0.7 + 0.25 * t.Wave(4), 0.35) * Pop(t)};
        },
        {{Effects::Fountain("💧", 10), {0, 1.2, 0.3}}});
}

void Marionette(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Block({0, 0.15, 0}, {2.1, 0.3, 1.5}, Pine).Box({0, 1.5, -0.68}, {1.9, 2.5, 0.06}, Night);
        pen.Both().Row(2, {0.2, 0, 0}).Taper({0.85, 0.3, -0.5}, 0.12f, 0.2f, 2.4f, Red);
        pen.Block({0, 2.75, -0.5}, {2.2, 0.3, 0.4}, Red).Slab({0, 2.78, -0.28}, StarOutline(0.24f), 0.05f, Gold);
    });
    // The origin is the control bar, so the puppet swings from its strings and not about its own
    // middle. The feet, centred at 2.7 - 2.28 = 0.42, hang just clear of the stage top at 0.3.
    SceneObject& puppet = toy.Part({0, 2.7, 0.1}, [](Pen pen) {
        // The string ends at {0.62, -1.3, 0.1}, the very point where the arm tube below ends. Move
        // one and the other has to follow.
        pen.Box({}, {1.3, 0.07, 0.1}, Oak).Both().Rod({0.6, 0, 0}, {0.62, -1.3, 0.1}, 0.015f, Snow);
        const Vec3 head{0, -0.95, 0};
        pen.Ball(head, 0.38, Peach)
            .Cone({0, -0.7, -0.08}, 0.28f, 0.5f, Green)
            .Taper({0, -1.85, 0}, 0.3f, 0.2f, 0.55f, Blue);
        Eye(OnBall(pen.Both(), head, 0.36f, 27, 22), 0.13f, 0.3f);
        Spike(pen, {0, -0.95, 0.3}, {0, -0.9, 0.8}, 0.07f, Red);
        pen.Both()
            .Tube({{0.2, -1.4, 0}, {0.48, -1.6, 0}, {0.62, -1.3, 0.1}}, 0.07f, 0.07f, Pine)
            .Tube({{0.13, -1.8, 0}, {0.25, -2, 0.15}, {0.2, -2.25, 0}}, 0.08f, 0.07f, Pine);
        Bead(pen.Both(), {0.22, -2.28, 0.1}, {0.12, 0.09, 0.2}, Red);
    });
    toy.ScaresByActing(
        {puppet},
        [](Pose& pose, Moment t) {
            pose[0].Turn = {0, 14 * t.Wave(0.3f), 4 * t.Wave(0.6f)};
        },
        [](Pose& pose, Moment t) {
            pose[0] = {
                {0, 0.9f + 0.35f * t.Hop(5), 0.5}, {-16, 25 * t.Wave(2.5f), 14 * t.Wave(2)}, Vec3(0.35f * Pop(t))};
        });
}

}  // namespace

ToyRecipes SideshowToys() {
    return {{"fortune_teller", FortuneTeller},
            {"voodoo_doll", VoodooDoll},
            {"tentacle_tank", TentacleTank},
            {"marionette", Marionette}};
}

}  // namespace Content
