/*
 * Builds four haunted kitchen toys. Three of them describe rest and scare together in one
 * ScaresByActing call, while the broom splits the work between a shaking scare on an inner part
 * and an idle sway on the outer part that holds it. Two also use Gives to attach an emitter apart
 * from the scare's own particles. Poses are offsets from the modelled shape, so a Grow of zero
 * means the size as drawn.
 */
#include "content/exhibits/toy.h"
#include "content/exhibits/toy_box.h"

namespace Content {
namespace {

using namespace Palette;

void Cauldron(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Around(3).Rod({-0.8, 0.1, 0.3}, {0.8, 0.1, 0.5}, 0.11f, Oak);
        Spike(pen.Around(7), {0, 0.1, 0.68}, {0, 0.7, 0.98}, 0.2f, Glowing(Orange));
        pen.Lathe({0, 0.2, 0}, {{0.3, 0}, {0.75, 0.22}, {0.92, 0.6}, {0.82, 0.95}, {0.7, 1.1}}, Iron);
        pen.Ring({0, 1.32, 0}, 0.74f, 0.11f, Iron).Disc({0, 1.28, 0}, 0.7f, Glowing(Slime));
        pen.Glow({0, 1.4, 0}, 1.4f, Slime.WithAlpha(0.3f), 0.3f).LightPool({}, 2.2f, Orange.WithAlpha(0.4f), 0.4f);
    });
    // The origin is level with the glowing surface drawn at 1.28 in Base, so the spoon and the eye
    // turn in the plane of the brew. Raising the liquid means raising this part too.
    SceneObject& stew = toy.Part({0, 1.28, 0}, [](Pen pen) {
        pen.Rod({0.35, 0, 0}, {0.7, 0.9, 0}, 0.05f, Pine).Dome({-0.1, 0, -0.35}, 0.16, Glowing(Green, 0.6f));
        Eye(pen.At({-0.3, 0.04, 0.2}, {-75, 0, 0}), 0.15f);
    });
    SceneObject& spirit = toy.Part({0, 1.2, 0}, [](Pen pen) { SheetGhost(pen.At({}, {}, 0.85), Slime, 1); });
    toy.Gives({Effects::Embers(Slime, 0.3f), {0, 1.3, 0}});
    toy.ScaresByActing(
        {stew, spirit},
        [](Pose& pose, Moment t) {
            pose[0].Turn.y = Spin(t, 0.25f);
            Hide(pose[1]);
        },
        [](Pose& pose, Moment t) {
            pose[0].Turn.y = Spin(t, 2);
            // Replaces the whole pose, including the hidden state set at rest. Subtracting 1 ties
            // the ghost's size to Pop: at 0 the x growth is 0.1 - 1 = -0.9, leaving a tenth of its
            // size, and at 1 it is 0.1, slightly larger than drawn.
            pose[1] = {{}, {8, 0, 12 * t.Wave(2)}, Vec3(0.1, 0.1 + 0.1 * t.Wave(3), 0.1) + (Pop(t) - 1)};
        });
}

void Pumpkin(Toy& toy) {
    toy.Base([](Pen pen) {
        Bead(pen.Around(5).At({0, 0.08, 0.85}, {0, 30, 0}), {}, {0.36, 0.06, 0.24}, Green);
        pen.Tube({{0.5, 0.05, 0}, {1, 0.1, -0.3}, {1.1, 0.5, -0.4}, {0.9, 0.6, -0.4}}, 0.07f, 0.03f, Moss);
        pen.LightPool({0, 0, 0.6}, 2.2f, Orange.WithAlpha(0.4f), 0.4f);
    });
    // The part's origin stays on the ground and the pumpkin is drawn 0.8 above it. Growth
    // therefore stretches it upwards from its base; with the origin at its middle it would sink
    // into the floor.
    SceneObject& pumpkin = toy.Part({}, [](Pen pen) { JackOLantern(pen.At({0, 0.8, 0}, {-14, 0, 0}, 0.92)); });
    // Squash and stretch that roughly keeps the volume: at a wave of 1 the factors are 0.98, 1.04
    // and 0.98, whose product is about 0.999.
    toy.ScaresByActing(
        {pumpkin}, [](Pose& pose, Moment t) { pose[0].Grow = Vec3(-0.02, 0.04, -0.02) * t.Wave(0.5f); },
        [](Pose& pose, Moment t) {
            pose[0] = {
                {0, 0.9f * t.Hop(2), 0}, {0, 0, 14 * t.Wave(1)}, Vec3(-0.1, 0.3, -0.1) * t.Hop(2) + 0.3f * Pop(t)};
        },
        {{Effects::Fountain("🦇"), {0, 2.2, 0}}});
}

void Oven(Toy& toy) {
    toy.Base([](Pen pen) { pen.LightPool({0, 0, 1}, 2, Orange.WithAlpha(0.35f), 0.5f); });
    SceneObject& stove = toy.Part({}, [](Pen pen) {
        pen.Both().Row(2, {0, 0, 0.9}).Taper({0.68, 0, 0}, 0.08f, 0.16f, 0.3f, Gold);
        pen.Block({0, 0.95, 0}, {1.7, 1.4, 1.2}, Red).Block({0, 1.68, -0.05}, {1.84, 0.14, 1.2}, Iron);
        pen.Tube({{0.5, 1.7, -0.3}, {0.5, 2.4, -0.3}, {0.7, 2.8, -0.3}}, 0.18f, 0.22f, Stone);
        pen.Cylinder({-0.4, 1.75, -0.1}, 0.32f, 0.3f, Steel).Dome({-0.4, 2.05, -0.1}, {0.34, 0.14, 0.34}, Orange);
        Eye(pen.Both().At({0.4, 1.38, 0.62}, {-20, 0, 0}), 0.2f, 0.4f);
        // The red body's front is at 1.2 / 2 = 0.6. Glow, teeth and eyes are set at 0.605, 0.61
        // and 0.62 so that they do not share a plane with it or with each other.
        Plate(pen, {0, 0.72, 0.605}, {1.25, 0.68}, Glowing(Orange));
        Teeth(pen, {0, 1.08, 0.61}, 6, 1.2f, -0.28f);
    });
    // The bars are drawn upwards from the origin, which makes the bottom edge the hinge, and a
    // positive x turn drops the door open towards the front. As a child of the stove it also
    // follows every hop and tilt, so its own pose needs only the hinge angle.
    SceneObject& door = Toy::Part(stove, {0, 0.36, 0.7}, [](Pen pen) {
        pen.Row(2, {0, 0.6, 0}).Box({0, 0.33, 0}, {1.36, 0.1, 0.08}, Iron);
        pen.Row(6, {0.25, 0, 0}).Box({0, 0.33, 0}, {0.1, 0.6, 0.06}, Iron);
    });
    toy.Gives({Effects::Fog(Stone, 0.1f), {0.7, 3, -0.3}});
    toy.ScaresByActing(
        {stove, door}, [](Pose& pose, Moment t) { pose[1].Turn.x = 8 * t.Hop(0.6f); },
        [](Pose& pose, Moment t) {
            pose[0] = {{0, 0.25f * t.Hop(5), 0}, {-10, 0, 7 * t.Wave(2.5f)}, Vec3(0.15f * Pop(t))};
            pose[1].Turn.x = 70 + 25 * t.Wave(4);
        },
        {{Effects::Flames(Orange), {0, 1, 0.8}}});
}

void Broom(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Ring({0, 0.04, 0}, 0.85f, 0.04f, Glowing(Magenta)).LightPool({}, 1.7f, Magenta.WithAlpha(0.35f), 0.3f);
        Candle(pen.Around(5).At({0, 0, -0.85}), 0.25f);
    });
    SceneObject& floating = toy.Part({0, 1.2, 0}, {});
    SceneObject& broom = Toy::Part(floating, {}, [](Pen pen) {
        pen.Tube({{0, -0.1, 0}, {0.08, 0.5, 0}, {-0.05, 1.1, -0.1}, {0, 1.6, -0.2}}, 0.08f, 0.07f, Oak);
        pen.Lathe({}, {{0, -0.85}, {0.55, -0.8}, {0.46, -0.3}, {0.18, 0.12}, {0.24, 0.3}, {0, 0.3}}, Gold);
        Spike(pen.Around(9), {0, -0.6, 0.4}, {0, -1.08, 0.66}, 0.14f, Sand);
        pen.Ring({0, 0.12, 0}, 0.2f, 0.055f, Red);
        Eye(pen.Both().At({0.18, -0.22, 0.38}, {-28, 20, 0}), 0.15f, 0.45f);
        const MeshBuilder hat = pen.At({0, 1.45, -0.2}, {-25, 0, 12}, 0.8);
        hat.Taper({}, 0.55f, 0.3f, 0.06f, Violet).Cone({}, 0.3f, 0.75f, Violet).Ring({0, 0.1, 0}, 0.28f, 0.05f, Slime);
    });
    toy.ScaresByShaking(broom, 55);
    toy.Idles({floating}, [](Pose& pose, Moment t) {
        pose[0] = {{0, 0.1f * t.Wave(0.5f), 0}, {0, 0, 8 * t.Wave(0.35f)}};
    });
}

}  // namespace

ToyRecipes KitchenToys() {
    return {{"cauldron", Cauldron}, {"pumpkin", Pumpkin}, {"oven", Oven}, {"broom", Broom}};
}

}  // namespace Content
