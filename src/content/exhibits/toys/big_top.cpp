/*
 * Holds the recipes for four circus exhibits and the table that pairs them with their ids. The
 * clown, the cannon and the wheel each act out a calm and a scare clip with a burst of particles,
 * whereas the rabbit in the hat lunges upwards and has a separate idle clip. Poses are offsets
 * from where a part was placed, and their indices follow the order of the parts list.
 */
#include "content/exhibits/toy.h"
#include "content/exhibits/toy_box.h"

namespace Content {
namespace {

using namespace Palette;

/// The drum that a circus act stands on; its top is 0.6 high.
void Podium(Pen pen, Color colour) {
    pen.Taper({}, 0.95f, 0.85f, 0.6f, colour).Ring({0, 0.58, 0}, 0.85f, 0.058f, Gold);
    // The drum narrows by 0.1 over a height of 0.6, a slope of about 9.5 degrees, so the lean of
    // -9 lays the triangles almost flat against its side.
    pen.Around(8).At({0, 0.05, 0.92}, {-9, 0, 0}).Slab({}, {{-0.24, 0}, {0.24, 0}, {0, 0.48}}, 0.05f, Snow);
}

void ClownHead(Toy& toy) {
    toy.Base([](Pen pen) {
        Podium(pen, Blue);
        Bead(pen.Around(8), {0, 0.72, 0.5}, {0.26, 0.14, 0.3}, Lemon);
    });
    // The head is drawn 0.7 above its pivot with a radius of 1.45 * 0.5 = 0.725, so the pivot is
    // at its underside and turns rock it as if on a neck.
    SceneObject& head = toy.Part({0, 0.8, 0}, [](Pen pen) { CostumeHead(pen.At({0, 0.7, 0}, {}, 1.45), "clown"); });
    toy.ScaresByActing(
        {head},
        [](Pose& pose, Moment t) {
            pose[0].Turn = {0, 20 * t.Wave(0.3f), 5 * t.Wave(0.6f)};
        },
        [](Pose& pose, Moment t) {
            pose[0] = {{0, 0.3f * t.Hop(5), 0.2}, {8 * t.Wave(5), 0, 16 * t.Wave(1.5f)}, Vec3(0.45f * Pop(t))};
        },
        {{Effects::Fountain("🎈"), {0, 1.5, -0.4}}});
}

void Cannon(Toy& toy) {
    toy.Base([](Pen pen) {
        Wheel(pen.Both().At({0.72, 0.6, 0}), 0.6f, 0.1f, Gold, Red);
        pen.Block({0, 0.45, -0.2}, {1.1, 0.4, 1.3}, Oak).Ball({0.85, 0.2, 0.8}, 0.2, Iron);
    });
    SceneObject& barrel =
        toy.Part({0, 0.95, -0.2},
                 [](Pen pen) {
                     // The barrel runs along y from -0.65 to 1.2 about the pivot, so it tips round
                     // a point near its thick end. The last profile point closes the mouth, and
                     // the dark disc just above it makes it look open.
                     pen.Lathe({}, {{0, -0.65}, {0.4, -0.5}, {0.55, -0.1}, {0.42, 1.2}, {0, 1.2}}, Blue);
                     pen.Ring({0, 1.2, 0}, 0.42f, 0.1f, Gold)
                         .Disc({0, 1.21, 0}, 0.36f, Ink)
                         .Ring({0, 0.2, 0}, 0.52f, 0.058f, Red);
                     pen.Slab({0, 0.65, -0.48}, StarOutline(0.22f), 0.06f, Lemon);
                 })
            .SetLocalRotation(Euler(55, 25, 0));
    // The pivot is close to the tilted barrel's mouth, as is the confetti, so the skull seems to
    // be fired from it. Move one and the others have to follow.
    SceneObject& shot = toy.Part({0.35, 1.6, 0.6}, [](Pen pen) { Skull(pen.At({}, {}, 0.55), Red); });
    toy.ScaresByActing(
        {barrel, shot},
        [](Pose& pose, Moment t) {
            pose[0].Turn.x = 4 * t.Wave(0.3f);
            Hide(pose[1]);
        },
        [](Pose& pose, Moment t) {
            // Shortens and widens the barrel with each hop, like a recoil. The last factor falls
            // to 0 over the first second, after which the barrel is still.
            pose[0].Grow = Vec3(0.3, -0.3, 0.3) * t.Hop(3) * (1 - t.Ramp(0, 1));
            // Pop scales the whole path, so the skull leaves the muzzle, overshoots by a fifth and
            // hovers. Setting Grow to 0.2 also undoes the Hide of the calm clip.
            pose[1] = {Vec3(0, 1.4 + 0.4 * t.Hop(2), 0.3) * Pop(t), {0, 0, 25 * t.Wave(2)}, Vec3(0.2f)};
        },
        {{Effects::Confetti(), {0.35, 1.7, 0.7}}});
}

void MagicHat(Toy& toy) {
    toy.Base([](Pen pen) {
        // The hat is turned upside down, so its opening is at the top, at 1.3. The dark disc lies
        // 0.01 above that and is narrowed along z to suit the hat's own 1.7 to 1.9 proportions.
        TopHat(pen.At({0, 1.3, 0}, {0, 0, 180}, {1.9, 2.1, 1.7}), Blue, Red);
        pen.At({}, {}, {1, 1, 0.9}).Disc({0, 1.31, 0}, 0.62f, Ink);
        pen.Rod({0.6, 0.06, 0.85}, {1.1, 0.06, 0.2}, 0.05f, Ink)
            .Slab({0.55, 0.2, 0.9}, StarOutline(0.2f), 0.06f, Glowing(Lemon));
    });
    // A bare pivot that only the lunge moves, while the idle clip turns the rabbit below it. With
    // a single object for both, the two movements would act on the same transform.
    SceneObject& rising = toy.Part({0, 0.85, 0}, {});
    SceneObject& rabbit = Toy::Part(rising, {}, [](Pen pen) {
        // The body is long enough to stay in the hat: at the top of the lunge the pivot is at 2.35
        // and the body's lower end at 2.35 - 1.3 = 1.05, below the opening at 1.3. At rest the
        // head's top is at 1.31, and just the ears stick out.
        pen.Ball({}, {0.52, 0.46, 0.46}, Snow).Taper({0, -1.3, 0}, 0.3f, 0.36f, 1, Snow);
        const MeshBuilder ear = pen.Both().At({0.2, 0.35, 0}, {-8, 0, -14});
        ear.Ball({0, 0.5, 0}, {0.18, 0.58, 0.1}, Snow);
        Spot(ear, {0, 0.55, 0.105}, {0.09, 0.36}, Pink);
        Eye(OnBall(pen.Both(), {}, 0.45f, 27, 22), 0.14f, 0.35f, Glowing(Red));
        Bead(pen, {0, 0.04, 0.47}, 0.07, Pink);
        Spot(pen, {0, -0.16, 0.45}, {0.2, 0.12}, Ink);
        Teeth(pen, {0, -0.05, 0.47}, 2, 0.26f, -0.3f);
    });
    // The target is measured from the model's origin, not from the rest position, so the rise is
    // 2.35 - 0.85 = 1.5.
    toy.ScaresByLunging(rising, {0, 2.35, 0.15});
    toy.Gives({Effects::Embers(Lemon, 0.25f), {0, 1.4, 0}});
    toy.Idles({rabbit}, [](Pose& pose, Moment t) { pose[0].Turn = {0, 14 * t.Wave(0.4f), 5 * t.Wave(1.5f)}; });
}

void KnifeWheel(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Both().Rod({0.8, 0, -0.1}, {0, 1.5, -0.3}, 0.08f, Oak).Rod({0, 0, -0.85}, {0, 1.5, -0.3}, 0.07f, Oak);
    });
    SceneObject& wheel = toy.Part({0, 1.45, 0},
                                  [](Pen pen) {
                                      const MeshBuilder board = Forwards(pen, {});
                                      board.Cylinder({0, -0.12, 0}, 1.05f, 0.12f, Snow).Ring({}, 1.05f, 0.07f, Gold);
                                      // Six steps of 60 degrees. A red wedge spans about 30 of
                                      // them, which leaves equal white gaps, and the knife at
                                      // (0.42, 0.72) is about 30 degrees off the wedge's middle,
                                      // so it sticks in the white.
                                      for (float roll = 0; roll < 360; roll += 60) {
                                          const MeshBuilder spoke = pen.At({}, {0, 0, roll});
                                          spoke.Slab({}, {{0, 0}, {0.27, 1}, {-0.27, 1}}, 0.02f, Red);
                                          spoke.At({0.42, 0.72, 0})
                                              .Box({0, 0, 0.12}, {0.04, 0.14, 0.26}, Steel)
                                              .Box({0, 0, 0.35}, {0.08, 0.1, 0.2}, Ink);
                                      }
                                      Skull(pen.At({0, 0.45, 0.14}, {18, 0, 0}, 0.27));
                                      pen.Rod({0, 0.2, 0.08}, {0, -0.3, 0.08}, 0.1f, Bone)
                                          .Both()
                                          .Rod({0, 0.1, 0.08}, {0.62, 0.3, 0.08}, 0.055f, Bone)
                                          .Rod({0, -0.25, 0.08}, {0.38, -0.8, 0.08}, 0.06f, Bone);
                                  })
                             .SetLocalRotation(Euler(-25, 0, 0));
    toy.ScaresByActing(
        {wheel}, [](Pose& pose, Moment t) { pose[0].Turn.z = 25 * t.Wave(0.25f); },
        [](Pose& pose, Moment t) {
            // Swaps the slow rocking for two full turns a second, and brings the wheel up, forward
            // and to 1.2 times its size.
            pose[0] = {{0, 0.2, 0.2}, {0, 0, Spin(t, 2)}, Vec3(0.2f * Pop(t))};
        },
        {{Effects::Fountain("🔪", 6), {0, 1.6, 0.5}}});
}

}  // namespace

ToyRecipes BigTopToys() {
    return {{"clown_head", ClownHead}, {"cannon", Cannon}, {"magic_hat", MagicHat}, {"knife_wheel", KnifeWheel}};
}

}  // namespace Content
