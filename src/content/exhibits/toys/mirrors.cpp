/*
 * Sculpts four haunted furnishings and sets how they move at rest and when they scare. A recipe
 * draws the still base, makes the movable parts and registers motions for them. The motion lambdas
 * address parts by index, in the order of the list they are registered with, so that list and the
 * pose numbers must change together. The recipes have internal linkage and reach other files
 * through the table at the end.
 */
#include "content/exhibits/toy.h"
#include "content/exhibits/toy_box.h"

namespace Content {
namespace {

using namespace Palette;

/// Gilded and oval, round the pen's origin.
void LookingGlass(Pen pen, const Vec2& radii) {
    // The quarter turn about x stands the flat ring and disc upright, so the builder's local z
    // runs vertically and the third scale has to be radii.y. With radii {0.85, 1.2} the unit ring
    // comes out 0.85 to each side and 1.2 up and down.
    const MeshBuilder oval = pen.At({}, {90, 0, 0}, {radii.x, radii.x, radii.y});
    oval.Ring({}, 1, 0.13f, Gold).Cylinder({0, -0.06, 0}, 1, 0.08f, Glowing(Sky, 0.6f));
    Plate(pen.At({0, 0, 0.03}, {0, 0, 35}).Row(2, {radii.x * 0.35, 0, 0}), {}, {radii.x * 0.14, radii.y}, Glowing(Ice));
    pen.Slab({0, radii.y * 1.15, 0.05}, StarOutline(radii.x * 0.35f), 0.1f, Gold);
}

void MagicMirror(Toy& toy) {
    // The glass and the skull both go through this one frame, so the face stays square to the
    // tilted mirror when the lean is changed.
    const auto leaning = [](Pen pen) { return pen.At({0, 1.5, -0.1}, {-20, 0, 0}); };
    toy.Base([=](Pen pen) {
        LookingGlass(leaning(pen), {0.85, 1.2});
        pen.Both().Tube({{0.5, 0.6, 0.2}, {0.8, 0.25, 0.3}, {0.7, 0, 0.55}}, 0.1f, 0.14f, Gold);
        pen.Rod({0, 1.5, -0.2}, {0, 0, -0.8}, 0.07f, Gold).LightPool({0, 0, 0.8}, 1.9f, Sky.WithAlpha(0.3f), 0.2f);
    });
    SceneObject& face = toy.ScaresByMorphing([=](Pen pen, float rage) {
        // At rage 0 the skull is scaled to {0.45, 0.5, 0.06}, a nearly flat picture on the glass.
        // At rage 1 it is {0.9, 0.95, 0.86} and its centre has moved from 0.03 to 0.53, so it
        // swells out of the mirror.
        const MeshBuilder out =
            leaning(pen).At({0, 0, 0.03 + 0.5 * rage}, {}, {0.45 + 0.45 * rage, 0.5 + 0.45 * rage, 0.06 + 0.8 * rage});
        Skull(out.At({}, {18, 0, 0}), Lerp(Sky, Red, rage));
    });
    toy.Idles({face}, [](Pose& pose, Moment t) { pose[0].Move.x = 0.1f * t.Wave(0.3f); });
}

void Vanity(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Block({0, 0.8, 0}, {2, 0.4, 1.1}, Pink).Block({0, 1.02, 0}, {2.1, 0.08, 1.2}, Snow);
        pen.Both().Row(2, {0, 0, 0.8}).Taper({0.82, 0, 0}, 0.06f, 0.13f, 0.65f, Snow);
        Bead(pen.Row(3, {0.6, 0, 0}), {0, 0.8, 0.57}, 0.08, Gold);
        LookingGlass(pen.At({0, 1.85, -0.45}, {-14, 0, 0}), {0.62, 0.72});
        Candle(pen.Both().At({0.88, 1.05, -0.35}), 0.4f);
    });
    SceneObject& bottles = toy.Part({0, 1.06, 0.2}, [](Pen pen) {
        pen.Ball({-0.5, 0.16, 0}, 0.17, Glowing(Magenta, 0.5f)).Cylinder({-0.5, 0.3, 0}, 0.06f, 0.14f, Gold);
        pen.Cylinder({0.45, 0, 0}, 0.2f, 0.14f, Teal).Cone({0, 0, 0.1}, 0.13f, 0.4f, Glowing(Slime, 0.5f));
    });
    SceneObject& bride = toy.Part({0, 1.2, 0.3}, [](Pen pen) {
        SheetGhost(pen, Pink, 1);
        Spike(pen.Both(), {0.45, 1.95, 0}, {0, 1.9, 0}, 0.2f, Red);
    });
    toy.ScaresBySwapping(bottles, bride);
    toy.Idles({bottles, bride}, [](Pose& pose, Moment t) {
        pose[0] = {{0, 0.12f * t.Hop(0.5f), 0}, {0, 10 * t.Wave(0.25f), 0}};
        pose[1] = {{0, 0.15f * t.Wave(2), 0}, {0, 0, 10 * t.Wave(1.4f)}};
    });
}

void Candelabra(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Lathe({}, {{0.7, 0}, {0.6, 0.15}, {0.18, 0.35}, {0.1, 0.6}, {0.2, 0.8}, {0.1, 1}, {0.1, 1.2}}, Gold);
        pen.LightPool({}, 2.3f, Flame.WithAlpha(0.35f), 0.4f);
    });
    SceneObject& arms = toy.Part({0, 1.3, 0}, [](Pen pen) {
        pen.Ball({}, 0.32, Gold).Rod({}, {0, 0.75, 0}, 0.07f, Gold);
        Eye(OnBall(pen.Both(), {}, 0.3f, 26, 25), 0.12f);
        for (const Vec3& cup : {Vec3(0.5, 0.55, 0), Vec3(0.95, 0.25, 0)}) {
            // The last bend lies 0.3 straight below the cup, so the arm comes up into it
            // vertically. For the cup at {0.5, 0.55} the tube passes {0.3, 0.1} and {0.5, 0.25}.
            pen.Both().Tube({{}, {cup.x * 0.6, cup.y - 0.45, 0}, {cup.x, cup.y - 0.3, 0}, cup}, 0.06f, 0.06f, Gold);
            Candle(pen.Both().At(cup).Taper({}, 0.06f, 0.2f, 0.08f, Gold), 0.5f, 0.1f);
        }
        Candle(pen.At({0, 0.75, 0}).Taper({}, 0.06f, 0.2f, 0.08f, Gold), 0.6f, 0.11f);
    });
    Emitter blaze = Effects::Flames(Magenta);
    blaze.Direction = Axes::Up;
    blaze.Radius = 0.9f;
    toy.ScaresByActing(
        {arms}, [](Pose& pose, Moment t) { pose[0].Turn.z = 5 * t.Wave(0.4f); },
        [](Pose& pose, Moment t) {
            pose[0] = {{0, 0.3f * Pop(t), 0}, {0, Spin(t, 1.5f), 12 * t.Wave(2)}, Vec3(0.25f)};
        },
        {{blaze, {0, 2.6, 0}}});
}

void Gargoyle(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Block({0, 0.35, 0}, {1.1, 0.7, 1.1}, Iron).Block({0, 0.75, 0}, {1.4, 0.18, 1.3}, Iron);
    });
    SceneObject& beast = toy.Part({0, 0.84, 0}, [](Pen pen) {
        pen.Ball({0, 0.5, -0.1}, {0.45, 0.52, 0.42}, Stone).Both().Ball({0.42, 0.25, 0}, {0.2, 0.28, 0.34}, Stone);
        pen.Both().Capsule({0.3, 0.7, 0.2}, {0.2, 0.1, 0.5}, 0.12f, Stone);
        const MeshBuilder head = pen.At({0, 1.15, 0.15}, {-18, 0, 0});
        head.Ball({}, 0.42, Stone).Block({0, -0.18, 0.32}, {0.52, 0.24, 0.3}, Stone);
        Teeth(head.Both(), {0.17, -0.1, 0.44}, 1, 0.1f, 0.18f);
        head.Both().Tube({{0.22, 0.25, 0}, {0.45, 0.5, 0}, {0.36, 0.82, 0}}, 0.13f, 0, Bone);
        EvilEyes(head, {0, 0.12, 0.36}, 0.17f, 0.1f, Red);
    });
    const auto wing = [](Pen pen) { pen.At({}, {-25, 0, 25}).Slab({}, WingOutline(1.15f), 0.07f, Lilac); };
    // An empty joint turned half round. Its child at {0.2, 0.8, 0.35} lands at {-0.2, 0.8, -0.35}
    // on the beast, opposite the right wing.
    SceneObject& mirrored = Toy::Part(beast, {}, {}).SetLocalRotation(Euler(0, 180, 0));
    // The half turn flips x and z, so scaling z by -1 leaves a mirror image in x alone. A roll
    // inside the turned joint also runs the other way on the beast, which is why both wings can
    // take the same pose and still beat symmetrically.
    SceneObject& left = Toy::Part(mirrored, {0.2, 0.8, 0.35}, [=](Pen pen) { wing(pen.At({}, {}, {1, 1, -1})); });
    toy.ScaresByActing(
        {beast, Toy::Part(beast, {0.2, 0.8, -0.35}, wing), left},
        [](Pose& pose, Moment t) {
            pose[1] = pose[2] = {{}, {0, 0, 5 * t.Wave(0.4f)}, Vec3(-0.2f)};
        },
        [](Pose& pose, Moment t) {
            pose[0] = {Vec3(0, 1.2 + 0.15 * t.Wave(3), 0.3) * Pop(t), {10, 0, 0}, Vec3(0.15f)};
            pose[1] = pose[2] = {{}, {0, 0, 32 * t.Wave(3)}, Vec3(0.15f)};
        });
}

}  // namespace

ToyRecipes MirrorToys() {
    return {{"magic_mirror", MagicMirror}, {"vanity", Vanity}, {"candelabra", Candelabra}, {"gargoyle", Gargoyle}};
}

}  // namespace Content
