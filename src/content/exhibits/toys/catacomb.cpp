/*
 * Builds four graveyard toys out of simple solids and sets them moving. A recipe draws its still
 * scenery through Base, creates the moving pieces with Part, and then passes those pieces to the
 * calls that make them idle and scare. The motion lambdas work from time alone and reach the
 * pieces by index, in the order of the list passed beside them, so reordering a list means
 * renumbering its lambda. CatacombToys only pairs keys with recipes; geometry is made when a
 * recipe is run on a Toy.
 */
#include "content/exhibits/toy.h"
#include "content/exhibits/toy_box.h"

namespace Content {
namespace {

using namespace Palette;

// Takes the pen by value, so a caller can pass pen.Both() and have a single call draw a mirrored
// pair.
void LongBone(Pen pen, const Vec3& from, const Vec3& to) {
    pen.Rod(from, to, 0.065f, Bone);
    Bead(pen, from, 0.11, Bone);
    Bead(pen, to, 0.12, Bone);
}

void SkullToy(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Lathe({}, {{0.8, 0}, {0.8, 0.2}, {0.48, 0.25}, {0.44, 0.8}, {0.75, 0.9}, {0.75, 1.05}, {0, 1.05}}, Stone,
                  8);
        LongBone(pen.Both(), {-0.6, 1.12, -0.4}, {0.6, 1.12, 0.5});
        Candle(pen.Both().At({0.92, 0, 0.4}), 0.45f, 0.09f, Slime);
    });
    // The empty outer part carries the idle bobbing and the skull nested in it takes the spin.
    // Keeping the two motions on separate parts lets them add up, with neither writing over the
    // other.
    SceneObject& floating = toy.Part({0, 1.85, 0}, {});
    SceneObject& skull = Toy::Part(
        floating, {}, [](Pen pen) { Skull(pen.At({}, {}, 0.66).Glow({}, 2.2f, Slime.WithAlpha(0.18f), 0.4f)); });
    toy.ScaresBySpinning(skull, {0, 1.5, 0.5}, Slime);
    toy.Idles({floating}, [](Pose& pose, Moment t) { pose[0].Move.y = 0.08f * t.Wave(0.5f); });
}

void Skeleton(Toy& toy) {
    toy.Base([](Pen pen) { pen.Taper({}, 0.9f, 0.8f, 0.16f, Stone); });
    SceneObject& body = toy.Part({0, 0.16, 0}, [](Pen pen) {
        LongBone(pen.Both(), {0.18, 0.75, 0}, {0.3, 0.1, 0.05});
        Bead(pen.Both(), {0.33, 0.06, 0.2}, {0.14, 0.08, 0.25}, Bone);
        Bead(pen, {0, 0.8, 0}, {0.32, 0.14, 0.18}, Bone);
        pen.Rod({0, 0.8, -0.1}, {0, 1.7, -0.1}, 0.07f, Bone);
        pen.At({0, 1.28, 0.03}, {}, {1, 1, 0.65}).Row(3, {0, 0.2, 0}).Ring({}, 0.33f, 0.055f, Bone);
    });
    SceneObject& head = Toy::Part(body, {0, 2.05, 0}, [](Pen pen) {
        Skull(pen.At({}, {}, 0.46), Orange);
        TopHat(pen.At({0.1, 0.34, -0.12}, {-15, 0, -14}, 0.7), Wine, Gold);
    });
    const auto arm = [](Pen pen) { LongBone(pen, {}, {0, -0.75, 0.1}); };
    // Poses 0 to 3 are the body, the head and the two arms. An arm is drawn hanging from its own
    // origin at the shoulder, so a z turn swings it from there: -20 holds the first slightly away
    // from the body, while 130 lifts the second to wave.
    toy.ScaresByActing(
        {body, head, Toy::Part(body, {-0.45, 1.5, 0}, arm), Toy::Part(body, {0.45, 1.5, 0}, arm)},
        [](Pose& pose, Moment t) {
            pose[1].Turn.z = 9 * t.Wave(0.5f);
            pose[2].Turn.z = -20;
            pose[3].Turn.z = 130 + 15 * t.Wave(1);
        },
        [](Pose& pose, Moment t) {
            pose[0] = {{0, 0.35f * t.Hop(4), 0}, {0, 0, 12 * t.Wave(2)}};
            pose[1] = {{0, 0.4f + 0.4f * t.Hop(2), 0.2}, {0, 30 * t.Wave(3), 0}, Vec3(0.5f * Pop(t))};
            // Both arms follow the same wave, about -115 and 115, so they see-saw rather than flap
            // together. With the wave at 1 the angles are -75 and 155: the first arm drops just
            // below the shoulder as the second points almost straight up.
            pose[2].Turn.z = 40 * t.Wave(4) - 115;
            pose[3].Turn.z = 40 * t.Wave(4) + 115;
        });
}

void GraveHand(Toy& toy) {
    toy.Base([](Pen pen) {
        const MeshBuilder stone = pen.At({0, 0, -0.6}, {-10, 0, 4});
        stone.Slab({}, ArchOutline(1.4f, 2), 0.3f, Stone);
        Plate(stone, {0, 1.35, 0.16}, {0.14, 0.8}, Night);
        Plate(stone, {0, 1.48, 0.16}, {0.6, 0.14}, Night);
        pen.Dome({0, 0, 0.2}, {0.95, 0.35, 0.75}, Oak);
        Spike(pen.Around(7).Row(2, {0.12, 0, 0}), {0, 0, 0.85}, {0, 0.4, 0.95}, 0.07f, Green);
    });
    // The hand rests at -1 + 1.3 = 0.3, and its sleeve starts 1.8 lower, at -1.5. That buried
    // length keeps the cut end of the arm out of sight when the hand rises.
    SceneObject& rising = toy.Part({0, -1, 0.3}, {});
    SceneObject& hand = Toy::Part(rising, {0, 1.3, 0}, [](Pen pen) {
        pen.Taper({0, -1.8, 0}, 0.32f, 0.3f, 1.3f, Plum).Rod({0, -0.6, 0}, {}, 0.21f, Slime);
        pen.Ball({0, 0.15, 0}, {0.44, 0.42, 0.2}, Slime);
        for (const float roll : {-30, -10, 10, 30, 80}) {
            const MeshBuilder finger = pen.At({}, {0, 0, roll});
            finger.Tube({{0, 0.3, 0}, {0, 0.75, 0}, {0, 0.98, 0.14}}, 0.12f, 0.08f, Slime);
            Spike(finger, {0, 0.96, 0.12}, {0, 1.08, 0.36}, 0.085f, Plum);
        }
    });
    toy.ScaresByLunging(rising, {0, 0.7, 0.15});
    toy.Idles({hand}, [](Pose& pose, Moment t) {
        pose[0].Turn = {6 * t.Wave(1.3f), 15 * t.Wave(0.5f), 7 * t.Wave(0.9f)};
    });
}

void BatRoost(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Tube({{0, 0, -0.2}, {0.08, 0.8, -0.2}, {-0.08, 1.6, -0.3}, {0.1, 2.8, -0.4}}, 0.5f, 0.08f, Oak);
        Spike(pen.At({0, 0, -0.2}).Around(5), {0, 0.25, 0.2}, {0, 0, 0.95}, 0.22f, Oak);
        pen.Both().Tube({{0, 1.4, -0.3}, {0.5, 2, -0.1}, {1.15, 2.15, 0}, {1.25, 2.5, 0}}, 0.16f, 0.03f, Oak);
        Bead(pen, {0.05, 0.9, 0.1}, {0.26, 0.36, 0.14}, Ink);
        EvilEyes(pen, {0.05, 0.98, 0.22}, 0.1f, 0.07f, Lemon);
    });
    const auto sleeper = [](Pen pen) { Bat(pen.At({0, -0.35, 0.1}, {-25, 0, 180}, {0.6, 0.8, 0.8}), Violet); };
    SceneObject& flier = toy.Part({0, 2.8, 0}, [](Pen pen) { Bat(pen.At({}, {-35, 0, 0}, 0.75), Violet); });
    Emitter swarm = Effects::Fountain("🦇");
    swarm.PerSecond = 22;
    swarm.Speed = {3, 5};
    swarm.Size = {0.7, 1.3};
    toy.ScaresBySpraying({swarm, {0, 1.1, 0.4}});
    toy.Idles({toy.Part({-0.85, 2.05, 0}, sleeper), toy.Part({0.85, 2.05, 0}, sleeper), flier},
              [](Pose& pose, Moment t) {
                  pose[0].Turn.z = 12 * t.Wave(0.6f);
                  pose[1].Turn.z = 12 * t.Wave(0.5f);
                  pose[2] = {{0.4f * t.Wave(0.3f), 0.12f * t.Wave(1.2f), 0}, {}, {-0.3f * t.Hop(4), 0, 0}};
              });
}

}  // namespace

ToyRecipes CatacombToys() {
    return {{"skull", SkullToy}, {"skeleton", Skeleton}, {"grave_hand", GraveHand}, {"bat_roost", BatRoost}};
}

}  // namespace Content
