/*
 * Builds five fairground toys to one pattern: still scenery, one or two moving parts, and a single
 * ScaresByActing call. That call takes the parts, a gentle lambda for rest, a wilder one for the
 * scare, and the particles that go with it. The lambdas keep no state and derive the pose from the
 * time they are given. Moving parts line up with the scenery only because their numbers agree, so
 * a change to a height or radius in Base usually needs a matching change in the part.
 */
#include "content/exhibits/toy.h"
#include "content/exhibits/toy_box.h"

namespace Content {
namespace {

using namespace Palette;

void GhostTrain(Toy& toy) {
    toy.Base([](Pen pen) {
        // The teal arch is 0.7 deep about -0.55, so its front face falls at -0.2, where the thin
        // dark arch is centred. Half of that 0.03 slab stands proud and reads as the tunnel mouth;
        // moved further back it would vanish inside the teal.
        pen.Slab({0, 0, -0.55}, ArchOutline(2.1f, 2.3f), 0.7f, Teal)
            .Slab({0, 0, -0.2}, ArchOutline(1.5f, 1.9f), 0.03f, Ink);
        // Counting in floats is exact here because the steps are small whole numbers, so 90 is
        // reached and the arch gets seven lamps.
        for (float roll = -90; roll <= 90; roll += 30)
            Bead(pen.At({0, 1.2, -0.17}, {0, 0, roll}), {0, 0.92, 0}, 0.09, Glowing(Slime));
        pen.At({0, 0, 0.5}).Row(4, {0, 0, 0.35}).Box({0, 0.04, 0}, {1.3, 0.07, 0.16}, Oak);
        pen.Both().Box({0.42, 0.1, 0.45}, {0.08, 0.08, 1.4}, Steel);
    });
    SceneObject& train = toy.Part({0, 0.14, 0}, [](Pen pen) {
        Forwards(pen, {0, 0.65, -0.3}).Cylinder({}, 0.42f, 0.9f, Red).Ring({0, 0.5, 0}, 0.42f, 0.05f, Gold);
        pen.Taper({0, 1, 0.25}, 0.12f, 0.25f, 0.5f, Iron).Block({0, 0.22, 0.25}, {1, 0.2, 1.15}, Iron);
        Sideways(pen.Both().Row(2, {0, 0, 0.55}), {0.45, 0.22, 0.2}).Cylinder({}, 0.24f, 0.12f, Gold);
        Skull(pen.At({0, 0.7, 0.66}, {}, 0.4), Lemon);
    });
    toy.ScaresByActing(
        {train}, [](Pose& pose, Moment t) { pose[0].Move.z = 0.08f * t.Wave(0.5f); },
        [](Pose& pose, Moment t) {
            pose[0] = {{0, 0.2f + 0.12f * t.Hop(7), 0.45f * Pop(t)}, {-22, 0, 5 * t.Wave(5)}, Vec3(0.4f * Pop(t))};
        },
        {{Effects::Fountain("👻"), {0, 2.3, 0.3}}});
}

void Carousel(Toy& toy) {
    toy.Base([](Pen pen) { pen.Cylinder({}, 1, 0.2f, Plum).LightPool({}, 2.1f, Flame.WithAlpha(0.3f), 0.2f); });
    SceneObject& ride = toy.Part({0, 0.2, 0}, [](Pen pen) {
        pen.Cylinder({}, 0.95f, 0.12f, Gold).Rod({}, {0, 2, 0}, 0.14f, Teal);
        pen.Cone({0, 1.95, 0}, 0.85f, 0.7f, Snow);
        // These triangles lie on the white cone, so their tilt and length follow from its radius
        // of 0.85 and height of 0.7. The slope is atan(0.85 / 0.7), about 50.5 degrees, and its
        // length is the root of 0.85² + 0.7², about 1.1. Change the cone and both must be worked
        // out again.
        pen.Around(6).At({0, 1.96, 0.85}, {-50.5, 0, 0}).Slab({}, {{-0.22, 0}, {0.22, 0}, {0, 1.1}}, 0.05f, Red);
        Bead(pen.Around(6).At({}, {0, 30, 0}), {0, 1.92, 0.85}, 0.09, Glowing(Flame));
        Bead(pen, {0, 2.7, 0}, 0.13, Gold);
        const MeshBuilder seat = pen.Around(3).At({0, 0, 0.7});
        seat.Rod({}, {0, 1.95, 0}, 0.03f, Gold);
        Bat(seat.At({0, 0.7, 0.08}, {-20, 0, 0}, 0.62), Violet);
    });
    toy.ScaresByActing(
        {ride}, [](Pose& pose, Moment t) { pose[0].Turn.y = Spin(t, 0.12f); },
        [](Pose& pose, Moment t) {
            pose[0] = {{0, 0.5f * Pop(t), 0}, {8, Spin(t, 1.8f), 0}, Vec3(0.3, 0, 0.3) * Pop(t)};
        },
        {{Effects::Fountain("🦇"), {0, 1.4, 0.6}}});
}

void PopcornCart(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Block({0, 0.7, 0}, {1.5, 0.8, 1.1}, Red).Row(3, {0.46, 0, 0}).Box({0, 0.7, 0}, {0.2, 0.66, 1.13}, Snow);
        Wheel(pen.Both().At({0.85, 0.45, 0}), 0.45f, 0.07f, Ink, Gold);
        // The tub widens from 0.48 to 0.64 over a height of 0.55, a lean of atan(0.16 / 0.55), or
        // about 16 degrees. The red stripes use that same angle to lie flat against its side.
        pen.Taper({0, 1.1, 0}, 0.48f, 0.64f, 0.55f, Snow)
            .Around(6)
            .At({0, 1.38, 0.55}, {16, 0, 0})
            .Box({}, {0.24, 0.56, 0.05}, Red);
        pen.Rod({0.65, 1, -0.45}, {0.65, 2.6, -0.6}, 0.035f, Gold).Cone({0.65, 2.45, -0.6}, 0.6f, 0.4f, Teal);
    });
    SceneObject& heap = toy.Part({0, 1.65, 0}, [](Pen pen) {
        const Paint corn = Glowing(Lerp(Lemon, Snow, 0.6f), 0.3f);
        Bead(pen.Around(8), {0, 0.05, 0.45}, 0.22, corn);
        Bead(pen.Around(5), {0, 0.28, 0.26}, 0.22, corn);
        Bead(pen, {0, 0.48, 0}, 0.22, corn);
        Eye(pen.Both().At({0.2, 0.36, 0.46}, {-35, 0, 0}), 0.15f, 0.4f);
    });
    toy.ScaresByActing(
        {heap}, [](Pose& pose, Moment t) { pose[0].Grow.y = 0.12f * t.Hop(1.5f); },
        [](Pose& pose, Moment t) {
            pose[0] = {{0, 0.6f * t.Hop(4), 0}, {0, 0, 12 * t.Wave(2)}, Vec3(0.7f * Pop(t))};
        },
        {{Effects::Fountain("💀", 10), {0, 2.2, 0}}});
}

void Scarecrow(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Block({0, 0.22, 0}, {1.5, 0.44, 1}, Gold).Both().Box({0.4, 0.22, 0}, {0.06, 0.46, 1.02}, Oak);
        pen.Rod({}, {0, 1.2, 0}, 0.07f, Oak);
    });
    SceneObject& body = toy.Part({0, 0.9, 0}, [](Pen pen) {
        pen.Taper({}, 0.45f, 0.28f, 0.85f, Blue).Both().Tube({{0.1, 0.65, 0}, {0.85, 0.7, 0}}, 0.14f, 0.19f, Red);
        Spike(pen.Both().Row(3, {0, 0.1, 0}), {0.8, 0.7, 0}, {1.2, 0.65, 0}, 0.08f, Lemon);
        Spike(pen.Around(7), {0, 0.1, 0.3}, {0, -0.3, 0.45}, 0.1f, Lemon);
        JackOLantern(pen.At({0, 1.2, 0.05}, {-10, 0, 0}, 0.48));
        pen.At({0, 1.55, -0.15}, {-25, 0, 8}).Taper({}, 0.65f, 0.3f, 0.08f, Oak).Cone({}, 0.34f, 0.6f, Oak);
    });
    toy.ScaresByActing(
        {body}, [](Pose& pose, Moment t) { pose[0].Turn.z = 6 * t.Wave(0.35f); },
        [](Pose& pose, Moment t) {
            pose[0] = {{0, 0.4f * t.Hop(3), 0.3}, {-12, 35 * t.Wave(1.5f), 15 * t.Wave(3)}, Vec3(0.35f * Pop(t))};
        },
        {{Effects::Fountain("🦇"), {0, 2, 0}}});
}

void HighStriker(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Block({0, 0.12, 0}, {1.7, 0.24, 1.5}, Blue).Cylinder({0, 0.24, 0.35}, 0.34f, 0.16f, Red);
        // The step equals the box height, so the coloured segments stack without gaps. Their
        // centres run from 0.5 to 2.26 and the last one ends at 2.48, just under the gold dome at
        // 2.5.
        float height = 0.5f;
        for (const Color colour : {Green, Slime, Lemon, Orange, Red}) {
            pen.Box({0, height, -0.5}, {0.6, 0.44, 0.14}, colour);
            Bead(pen.Both(), {0.38, height, -0.48}, 0.08, Glowing(Flame));
            height += 0.44f;
        }
        pen.Dome({0, 2.5, -0.45}, {0.48, 0.5, 0.42}, Gold);
    });
    SceneObject& mallet = toy.Part({1, 0.4, 0.35}, [](Pen pen) {
        pen.Rod({}, {0, 1, 0}, 0.06f, Pine);
        Sideways(pen, {0, 1, 0}).Cylinder({0, -0.32, 0}, 0.26f, 0.64f, Teal);
    });
    SceneObject& weight = toy.Part({0, 0.7, -0.2}, [](Pen pen) { Skull(pen.At({}, {}, 0.32), Red); });
    toy.ScaresByActing(
        {mallet, weight}, [](Pose& pose, Moment t) { pose[0].Turn.z = 8 + 8 * t.Wave(0.5f); },
        [](Pose& pose, Moment t) {
            // Mallet and weight share the same hop, which keeps blow and flight in time. At a hop
            // of 0 the handle lies at 72 degrees, putting its head over the red pad, and the
            // weight is at the bottom. At 1 the handle is upright and the weight has climbed to
            // 0.7 + 1.7 = 2.4, beside the dome.
            pose[0].Turn.z = 72 * (1 - t.Hop(1.6f));
            pose[1] = {Vec3(0, 1.7, 0.4) * t.Hop(1.6f), {}, Vec3(1.3f * t.Hop(1.6f))};
        },
        {{Effects::Fountain("⭐", 6), {0, 2.9, -0.4}}});
}

}  // namespace

ToyRecipes FunfairToys() {
    return {{"ghost_train", GhostTrain},
            {"carousel", Carousel},
            {"popcorn_cart", PopcornCart},
            {"scarecrow", Scarecrow},
            {"high_striker", HighStriker}};
}

}  // namespace Content
