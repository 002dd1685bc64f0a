/*
 * Builds five laboratory toys, using a different kind of scare to suit each build: acted poses,
 * sprayed particles, a spin or a lunge. Where the scare is a ready-made spin or lunge, the moving
 * model is split into an empty outer part and an inner one, and idle and scare are given one each.
 * Toys with acted scares instead put both motions into a pair of lambdas over the same parts.
 * Several shapes are placed by trigonometry or by shared angles, so their numbers cannot be
 * changed singly.
 */
#include "content/exhibits/toy.h"
#include "content/exhibits/toy_box.h"

namespace Content {
namespace {

using namespace Palette;

void MonsterSlab(Toy& toy) {
    // The same -42 pitch is written out again for the slab in Base, and the two must change
    // together or the monster will no longer lie along it. The legs belong to Base, so only the
    // torso, head and arms sit up.
    const Quat tilt = Euler(-42, 0, 0);
    toy.Base([](Pen pen) {
        pen.Block({0, 0.3, -0.1}, {0.9, 0.6, 1}, Iron);
        const MeshBuilder slab = pen.At({0, 0.2, 0.6}, {-42, 0, 0});
        slab.Block({0, 1.15, -0.15}, {1.5, 2.5, 0.2}, Steel)
            .Both()
            .Capsule({0.2, 0.2, 0.1}, {0.2, 0.8, 0.1}, 0.17f, Iron);
        slab.Both().Block({0.22, 0.08, 0.2}, {0.36, 0.24, 0.55}, Ink);
        pen.Both().Rod({0.95, 0, -0.6}, {0.95, 2, -0.6}, 0.06f, Orange).Ball({0.95, 2.1, -0.6}, 0.18, Glowing(Ice));
        pen.Both().Glow({0.95, 2.1, -0.6}, 0.7f, Sky.WithAlpha(0.5f), 0.8f);
    });
    SceneObject& monster = toy.Part({0, 0.9, 0.15},
                                    [](Pen pen) {
                                        pen.Block({0, 0.35, 0}, {0.9, 0.8, 0.5}, Oak);
                                        CostumeHead(pen.At({0, 1.15, 0.1}, {18, 0, 0}, 0.85), "zombie");
                                    })
                               .SetLocalRotation(tilt);
    SceneObject& arms = Toy::Part(monster, {0, 0.6, 0}, [](Pen pen) {
        pen.Both().Capsule({0.56, 0, 0}, {0.58, -0.55, 0}, 0.14f, Oak);
        Bead(pen.Both(), {0.58, -0.72, 0}, 0.18, Green);
    });
    toy.ScaresByActing(
        {monster, arms}, [](Pose& pose, Moment t) { pose[0].Grow.z = 0.06f * t.Wave(0.4f); },
        [](Pose& pose, Moment t) {
            // Turns are added to the resting tilt. With Pop at 1 the pitch is -42 + 26 = -16, so
            // the monster heaves itself most of the way upright but still leans back.
            pose[0] = {{0, 0.15, 0.1}, {26 * Pop(t), 0, 6 * t.Wave(7)}, Vec3(0.3f)};
            // The arms hang straight down at 0 and point straight ahead at -90, so -105 holds them
            // out slightly above the shoulder, shaking by up to 10 degrees.
            pose[1].Turn.x = 10 * t.Wave(5) - 105;
        },
        {{Effects::Lightning(), {0, 2.6, -0.3}}});
}

void SparkCoil(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Taper({}, 0.9f, 0.7f, 0.45f, Iron).Cylinder({0, 0.45, 0}, 0.24f, 1.5f, Night);
        pen.At({0, 1.1, 0}).Row(5, {0, 0.24, 0}).Ring({}, 0.32f, 0.08f, Orange);
        pen.At({0, 0.25, 0.8}, {-24, 0, 0}).Row(3, {0.3, 0, 0}).Box({}, {0.16, 0.2, 0.1}, Glowing(Lemon));
        pen.Ball({0, 2.25, 0}, 0.45, Glowing(Ice, 0.7f)).Glow({0, 2.25, 0}, 1.5f, Sky.WithAlpha(0.5f), 0.8f);
        pen.LightPool({}, 2.2f, Sky.WithAlpha(0.3f), 0.8f);
    });
    SceneObject& halo = toy.Part({0, 2.2, 0}, [](Pen pen) {
        // The tilt is part of the drawing, while the idle motion turns the part about its own
        // upright axis. The ring therefore wobbles as it goes round; tilting the part itself would
        // change that axis.
        const MeshBuilder tilted = pen.At({}, {0, 0, 16});
        tilted.Ring({}, 0.75f, 0.05f, Steel);
        Bead(tilted.Around(3), {0, 0, 0.75}, 0.14, Glowing(Lemon));
    });
    Emitter bolts = Effects::Lightning();
    bolts.PerSecond = 45;
    bolts.Size = {0.9, 1.5};
    toy.ScaresBySpraying({bolts, {0, 2.3, 0.3}});
    toy.Idles({halo}, [](Pose& pose, Moment t) { pose[0].Turn.y = Spin(t, 0.4f); });
}

void BrainJar(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Taper({}, 0.9f, 0.78f, 0.6f, Iron).Disc({0, 0.61, 0}, 0.7f, Glowing(Teal));
        // Two copies 1.3 apart, centred on the pen, put the gold rings at 1.27 ± 0.65, or 0.62 and
        // 1.92. That caps the glass, which runs from 0.6 to 1.9.
        pen.Row(2, {0, 1.3, 0})
            .Ring({0, 1.27, 0}, 0.75f, 0.07f, Gold)
            .Glow({0, 1.2, 0}, 1.5f, Teal.WithAlpha(0.3f), 0.2f);
        pen.Both().Tube({{0.75, 1.8, -0.1}, {1.1, 1.4, -0.2}, {1.05, 0.5, -0.2}, {0.8, 0.3, 0}}, 0.06f, 0.06f, Red);
    });
    toy.Glass([](Pen pen) { pen.Rod({0, 0.6, 0}, {0, 1.9, 0}, 0.74f, Glowing(Ice, 0.6f)); });
    SceneObject& floating = toy.Part({0, 1.45, 0}, {});
    SceneObject& brain = Toy::Part(floating, {}, [](Pen pen) {
        pen.Both().Ball({0.2, 0, 0}, {0.32, 0.36, 0.48}, Pink);
        Bead(pen.Both().Row(3, {0, 0, 0.26}), {0.22, 0.24, 0}, {0.2, 0.16, 0.14}, Pink);
        Bead(pen.Both().Row(2, {0, 0, 0.3}), {0.42, 0.05, 0}, 0.16, Pink);
        Eye(pen.Both().At({0.2, 0, 0.46}, {-25, 10, 0}), 0.17f, 0.4f);
        pen.Tube({{0, -0.2, 0}, {0.1, -0.5, 0}, {-0.05, -0.75, 0}}, 0.1f, 0.03f, Magenta);
    });
    toy.ScaresBySpinning(brain, {0, 1.9, 0.3}, Pink);
    toy.Idles({floating}, [](Pose& pose, Moment t) { pose[0].Move.y = 0.1f * t.Wave(0.4f); });
}

void Flytrap(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Taper({}, 0.45f, 0.62f, 0.7f, Orange)
            .Ring({0, 0.7, 0}, 0.62f, 0.09f, Orange)
            .Disc({0, 0.72, 0}, 0.58f, Walnut);
        Bead(pen.Around(5).At({0, 0.9, 0.65}, {-20, 0, 0}), {}, {0.26, 0.06, 0.5}, Moss);
    });
    // One drawing serves as both jaws. It reaches forward from its origin, which acts as the
    // hinge, with the teeth pointing down; the lower jaw is the same thing rolled by 180 degrees
    // and fixed to the stem, so only the upper one needs a part.
    const auto jaw = [](Pen pen) {
        pen.Dome({0, 0, 0.5}, {0.62, 0.42, 0.65}, Green).Cylinder({0, -0.02, 0.5}, 0.56f, 0.02f, Red);
        pen.Ring({0, 0, 0.5}, 0.6f, 0.058f, Magenta);
        Spike(pen.At({0, 0, 0.5}).Around(10), {0, 0, 0.52}, {0, -0.26, 0.56}, 0.09f, Snow);
        Bead(pen.At({0, 0.32, 0.5}).Around(3), {0, 0, 0.33}, {0.12, 0.06, 0.12}, Lemon);
    };
    SceneObject& stem = toy.Part({0, 0.7, 0}, [=](Pen pen) {
        pen.Tube({{}, {0.15, 0.4, -0.2}, {-0.05, 0.8, -0.5}, {0, 1.1, -0.45}}, 0.15f, 0.12f, Green);
        jaw(pen.At({0, 1.1, -0.45}, {0, 0, 180}));
    });
    toy.ScaresByActing(
        {stem, Toy::Part(stem, {0, 1.14, -0.45}, jaw)},
        [](Pose& pose, Moment t) {
            pose[0].Turn.z = 7 * t.Wave(0.4f);
            pose[1].Turn.x = 8 * t.Wave(0.5f) - 48;
        },
        [](Pose& pose, Moment t) {
            pose[0] = {{}, {10 + 14 * t.Wave(2.5f, 0.5f), 0, 10 * t.Wave(1.25f)}, Vec3(0.5f * Pop(t))};
            // More negative opens wider: a hop of 0 leaves the jaws nearly shut at -10 and a hop
            // of 1 throws them back to -100. The stem nods at the same 2.5 rate, so each bite goes
            // with a lunge.
            pose[1].Turn.x = -10 - 90 * t.Hop(2.5f);
        });
}

void Spider(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Both().Tube({{1, 0, -0.3}, {1.1, 1.5, -0.65}, {0.95, 2.9, -0.95}}, 0.12f, 0.06f, Oak);
        const MeshBuilder web = pen.At({0, 1.65, -0.62}, {76, 0, 0});
        web.Around(4).Box({}, {2.2, 0.025, 0.035}, Snow).At({}, {0, 45, 0}).Box({}, {2.2, 0.025, 0.035}, Snow);
        for (const float radius : {0.45f, 0.75f, 1.02f}) {
            // Draws one ring of the web as an octagon whose corners meet the eight spokes. For
            // corners at distance r, a side lies r * cos(22.5°), about 0.92r, from the centre and
            // is 2r * sin(22.5°), about 0.77r, long. At 0.75 that gives 0.69 and 0.58. The 22.5
            // degree turn centres the sides between spokes.
            web.At({}, {0, 22.5, 0}).Around(8).Box({0, 0, radius * 0.92}, {radius * 0.77, 0.025, 0.035}, Snow);
        }
    });
    // The leap moves this empty part and the idle swing moves the spider inside it, so the web in
    // Base stays still through both.
    SceneObject& leaping = toy.Part({0, 1.65, -0.3}, {});
    SceneObject& spider = Toy::Part(leaping, {}, [](Pen pen) {
        pen.Ball({0, 0.3, -0.05}, 0.42, Violet).Ball({0, -0.15, 0.2}, 0.3, Violet);
        OnBall(pen, {0, 0.3, -0.05}, 0.42f, 0, 48).Slab({}, StarOutline(0.2f, 4), 0.04f, Orange);
        Eye(pen.Both().At({0.13, -0.04, 0.44}, {-30, 15, 0}), 0.12f, 0.4f, Glowing(Red));
        Teeth(pen.Both(), {0.09, -0.26, 0.46}, 1, 0.1f, -0.2f);
        for (const float roll : {-40, -12, 16, 44}) {
            pen.Both()
                .At({}, {0, 0, roll})
                .Tube({{0.15, 0, 0.1}, {0.62, 0.16, 0.3}, {0.92, -0.15, 0.15}}, 0.08f, 0.04f, Lilac);
        }
    });
    toy.ScaresByLunging(leaping, {0, 3.3, 1.1});
    toy.Idles({spider}, [](Pose& pose, Moment t) {
        pose[0] = {{}, {0, 0, 8 * t.Wave(0.7f)}, {0.06f * t.Wave(3), 0, 0}};
    });
}

}  // namespace

ToyRecipes LaboratoryToys() {
    return {{"monster_slab", MonsterSlab},
            {"spark_coil", SparkCoil},
            {"brain_jar", BrainJar},
            {"flytrap", Flytrap},
            {"spider", Spider}};
}

}  // namespace Content
