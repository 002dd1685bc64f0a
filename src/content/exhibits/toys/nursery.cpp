/*
 * Makes four nursery toys that turn nasty. Three are assembled from separate parts, with one
 * lambda for the calm motion and one for the scare, and both lambdas index the parts in the order
 * of the list passed beside them. The teddy has no such parts: a single function sculpts the whole
 * bear for a given rage, and the scare works by changing that number. Positions of child parts are
 * relative to their parent, while effects are placed separately from the parts.
 */
#include "content/exhibits/toy.h"
#include "content/exhibits/toy_box.h"

namespace Content {
namespace {

using namespace Palette;

void Crib(Toy& toy) {
    toy.Base([](Pen pen) { pen.LightPool({}, 1.8f, Pink.WithAlpha(0.2f)); });
    SceneObject& cradle = toy.Part({0, 0.1, 0}, [](Pen pen) {
        Smile(pen.Row(2, {0, 0, 1.1}).At({0, 0.45, 0}, {}, {1, 0.5, 1}), {}, 1, 0.09f, Pine);
        pen.Block({0, 0.5, 0}, {1.9, 0.26, 1.2}, Snow).Block({0, 0.68, 0.2}, {1.66, 0.22, 0.7}, Sky);
        pen.Slab({0, 0.4, -0.58}, ArchOutline(1.7f, 1.45f), 0.1f, Pink);
        pen.Slab({0, 1.52, -0.5}, StarOutline(0.2f), 0.06f, Glowing(Lemon, 0.6f));
        pen.Row(6, {0.3, 0, 0}).Rod({0, 0.6, 0.56}, {0, 1.05, 0.56}, 0.04f, Snow);
        pen.Both().Row(3, {0, 0, 0.28}).Rod({0.9, 0.6, 0}, {0.9, 1.05, 0}, 0.04f, Snow);
        pen.Box({0, 1.06, 0.56}, {1.8, 0.09, 0.1}, Pink).Both().Box({0.9, 1.06, 0}, {0.1, 0.09, 1.1}, Pink);
        const MeshBuilder post = pen.Both().Row(2, {0, 0, 1.12}).At({0.9, 0, 0});
        post.Rod({0, 0.25, 0}, {0, 1.2, 0}, 0.075f, Pink);
        Bead(post, {0, 1.26, 0}, 0.13, Lemon);
    });
    // A child of the cradle, so the baby rocks with it and its own pose only adds to that.
    SceneObject& baby = Toy::Part(cradle, {0, 0.75, -0.12}, [](Pen pen) {
        const Vec3 head{0, 0.2, 0};
        pen.Ball(head, 0.38, Lerp(Slime, Snow, 0.45f)).Taper({0, -0.5, 0}, 0.2f, 0.26f, 0.45f, Snow);
        // The eyes are set on a radius of 0.36 while the head has 0.38, which sinks them slightly
        // instead of leaving them to float on the surface.
        Eye(OnBall(pen.Both(), head, 0.36f, 27, 32), 0.12f, 0.4f, Glowing(Lemon));
        const MeshBuilder mouth = OnBall(pen, head, 0.38f, 0, 0);
        Spot(mouth, {}, {0.15, 0.1}, Ink);
        Teeth(mouth.Both(), {0.07, 0.09, 0.02}, 1, 0.08f, -0.13f);
        pen.Tube({{0, 0.5, -0.05}, {0, 0.72, -0.05}, {0.12, 0.76, 0}}, 0.05f, 0.02f, Orange);
    });
    toy.ScaresByActing(
        {cradle, baby}, [](Pose& pose, Moment t) { pose[0].Turn.z = 5 * t.Wave(0.45f); },
        [](Pose& pose, Moment t) {
            pose[0].Turn.z = 16 * t.Wave(2.6f);
            pose[1] = {Vec3(0, 0.8, 0.3) * Pop(t), {0, 25 * t.Wave(2), 0}, Vec3(1.1f * Pop(t))};
        },
        {{Effects::SoundWaves(Pink), {0, 1.9, 0.9}}});
}

void JackInTheBox(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Block({0, 0.6, 0}, {1.35, 1.2, 1.35}, Teal).Tile({0, 1.205, 0}, {1.1, 1.1}, Ink);
        // One star and one corner post are given, and Around repeats the pair at quarter turns for
        // the four sides.
        pen.Around(4)
            .Slab({0, 0.6, 0.68}, StarOutline(0.42f), 0.05f, Lemon)
            .Block({0.63, 0.6, 0.63}, {0.2, 1.24, 0.2}, Red);
    });
    SceneObject& crank = toy.Part({0.7, 0.65, 0}, [](Pen pen) {
        pen.Tube({{0, 0, 0}, {0.2, 0, 0}, {0.24, 0.34, 0}, {0.4, 0.34, 0}}, 0.05f, 0.05f, Gold);
        Bead(pen, {0.45, 0.34, 0}, 0.12, Red);
    });
    // The part's origin is the hinge at the back edge, and the lid itself is drawn 0.68 in front
    // of it. Turning the part therefore swings the lid open; drawn round its own centre it would
    // spin in place.
    SceneObject& lid = toy.Part({0, 1.26, -0.68}, [](Pen pen) {
        pen.Block({0, 0, 0.68}, {1.42, 0.12, 1.42}, Red);
        Forwards(pen, {0, 0.07, 0.68}).Slab({}, StarOutline(0.45f), 0.03f, Lemon);
    });
    SceneObject& jack = toy.Part({0, 1.2, 0}, [](Pen pen) {
        pen.At({0, -0.3, 0}).Row(5, {0, 0.24, 0}).At({}, {0, 0, 12}).Ring({}, 0.24f, 0.05f, Steel);
        CostumeHead(pen.At({0, 0.7, 0}, {}, 1.15), "clown");
    });
    toy.ScaresByActing(
        {crank, lid, jack},
        [](Pose& pose, Moment t) {
            pose[0].Turn.x = Spin(t, 0.5f);
            pose[1].Turn.x = -46 - 6 * t.Hop(1);
            // The box is 1.2 high. Lowered by 0.42 and shrunk by 0.36, the clown's head sits near
            // 1.2 - 0.42 + 0.7 * 0.64, about 1.23, so it peeps over the rim from under the
            // half-open lid.
            pose[2] = {{0, -0.42, 0.3}, {14, 15 * t.Wave(0.3f), 0}, Vec3(-0.36f)};
        },
        [](Pose& pose, Moment t) {
            // Beyond 90 degrees the lid leans backwards, out of the way of the clown shooting up.
            pose[1].Turn.x = -125;
            pose[2] = {{0, Pop(t) * (0.7f + 0.15f * t.Wave(3)), 0}, {14, 0, 20 * t.Wave(1.6f)}, Vec3(0.15f)};
        },
        {{Effects::Confetti(0.7f), {0, 1.5, 0}}});
}

// Rage feeds only sizes, angles, places and colours, so the same shapes are built at each value.
// From 0 to 1 the bear grows from 1 to 1.25 times its size.
void SculptTeddy(Pen pen, float rage) {
    const Color fur = Lerp(Pine, Walnut, 0.7f * rage);
    const MeshBuilder bear = pen.At({}, {}, 1 + 0.25 * rage);
    bear.Ball({0, 0.62, 0}, {0.64, 0.66, 0.55}, fur).Ball({0, 0.6, 0.32}, {0.4, 0.42, 0.28}, Sand);
    const MeshBuilder leg = bear.Both().At({0.36, 0.25, 0.2}, {0, 25, 0});
    leg.Capsule({}, {0, 0, 0.45}, 0.25f, fur);
    Spot(leg, {0, 0.02, 0.7}, {0.14, 0.15}, Pink);
    // The roll goes from 40 degrees at rage 0 to 130 at rage 1, which lifts the arms from the
    // sides to above the shoulders.
    const MeshBuilder arm = bear.Both().At({0.52, 0.98, 0.1}, {-25, 0, 40 + 90 * rage});
    arm.Capsule({}, {0, -0.5, 0}, 0.19f, fur);
    // The claws hang on the arm's frame and follow it. Their length scale goes from 0.2 to 1.2, so
    // 0.3 long claws measure 0.06 when calm and 0.36 in full rage.
    Teeth(arm.At({0, -0.55, 0}, {}, {1, 0.2 + rage, 1}), {}, 3, 0.34f, -0.3f);
    Spike(bear.Both(), {0.36, 1.08, 0.5}, {0, 1.1, 0.5}, 0.17f, Red);

    const MeshBuilder head = bear.At({0, 1.62, 0.05}, {-18, 0, 0});
    head.Ball({}, {0.62, 0.54, 0.52}, fur).Ball({0, -0.1, 0.44}, {0.26, 0.18, 0.18}, Sand);
    Bead(head, {0, -0.02, 0.6}, {0.1, 0.07, 0.06}, Ink);
    Bead(head.Both(), {0.48, 0.44, 0}, {0.23, 0.23, 0.13}, fur);
    Spot(head.Both(), {0.48, 0.45, 0.13}, {0.11, 0.11}, Pink);
    Bead(head.Both().At({0.25, 0.16, 0.45}, {0, 25, 28 * rage}), {}, {0.09 + 0.08 * rage, 0.1, 0.06},
         Glowing(Lerp(Ink, Red, rage)));
    const MeshBuilder maw = head.At({0, -0.3, 0.42 + 0.16 * rage}, {}, 0.2 + 0.8 * rage);
    Bead(maw, {}, {0.42, 0.24, 0.1}, Ink);
    Teeth(maw, {0, 0.14, 0.1}, 5, 0.6f, -0.2f);
}

void Teddy(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.At({0.9, 0.17, -0.4}, {0, 20, 0}).Block({}, 0.34, Sky).Block({0, 0.34, 0}, 0.3, Lemon);
    });
    toy.Idles({toy.ScaresByMorphing(SculptTeddy)}, [](Pose& pose, Moment t) {
        pose[0].Turn.z = 3 * t.Wave(0.3f);
        pose[0].Grow.y = 0.02f * t.Wave(0.6f);
    });
}

void RockingHorse(Toy& toy) {
    // Nothing stands still here: the rockers belong to the horse, so the base draws no shapes.
    toy.Base([](Pen) {});
    SceneObject& horse = toy.Part({0, 0.08, 0}, [](Pen pen) {
        Smile(pen.Row(2, {0, 0, 0.7}).At({0, 0.45, 0}, {}, {1, 0.42, 1}), {}, 1.1f, 0.1f, Red);
        pen.Capsule({-0.4, 1, 0}, {0.35, 1, 0}, 0.34f, Snow).Dome({-0.08, 1.1, 0}, {0.32, 0.32, 0.39}, Blue);
        // The horse stands along x, so Both pairs a front leg with a hind one, and the loop
        // supplies the near and far sides. Halving z at the top splays the legs: feet at 0.35,
        // hips at 0.175.
        for (const float z : {-0.35f, 0.35f}) pen.Both().Rod({0.35, 0.9, z / 2}, {0.65, 0.1, z}, 0.1f, Snow);
        pen.Capsule({0.42, 1.15, 0}, {0.6, 1.7, 0}, 0.22f, Snow);
        pen.Tube({{-0.65, 1.15, 0}, {-0.95, 1.25, 0}, {-1.1, 0.7, 0}}, 0.16f, 0.04f, Magenta);
        Bead(pen.At({0.32, 1.65, -0.05}).Row(3, {0.1, 0.25, 0}), {}, 0.18, Magenta);
        const MeshBuilder head = pen.At({0.62, 1.85, 0.05}, {0, 35, 0});
        head.Ball({}, 0.3, Snow).Capsule({0, -0.05, 0.15}, {0, -0.18, 0.45}, 0.19f, Lilac);
        Spike(head.Both(), {0.15, 0.2, -0.05}, {0.22, 0.55, -0.1}, 0.1f, Snow);
        EvilEyes(head, {0, 0.14, 0.22}, 0.17f, 0.1f, Red);
    });
    toy.ScaresByActing(
        {horse}, [](Pose& pose, Moment t) { pose[0].Turn.z = 7 * t.Wave(0.5f); },
        [](Pose& pose, Moment t) {
            // The head is sculpted with a yaw of 35, so turning the body by -35 cancels it and
            // points the face straight ahead.
            pose[0] = {{0, 0.5f * t.Hop(3), 0}, {0, -35, 22 + 16 * t.Wave(3)}, Vec3(0.2f * Pop(t))};
        },
        {{Effects::Flames(Magenta), {0, 2.4, 0.9}}});
}

}  // namespace

ToyRecipes NurseryToys() {
    return {{"crib", Crib}, {"jack_in_the_box", JackInTheBox}, {"teddy", Teddy}, {"rocking_horse", RockingHorse}};
}

}  // namespace Content
