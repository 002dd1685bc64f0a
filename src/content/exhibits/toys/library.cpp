/*
 * Builds four haunted library toys from still furniture and a few moving parts. Two of them act
 * out their scares with paired lambdas for rest and fright; the portrait swaps one part for
 * another, and the armour spins its helmet inside a floating holder. Parts are made before the
 * motions that use them, and their order in the list fixes the pose index, which matters most for
 * the books, where list, placement and animation all count the same way.
 */
#include "content/exhibits/toy.h"
#include "content/exhibits/toy_box.h"

namespace Content {
namespace {

using namespace Palette;

void Portrait(Toy& toy) {
    // Shared by the frame in Base and the canvas in the lady's part, so the painting stays flat
    // against its frame. Both lambdas capture it by value.
    const Vec3 lean{-20, 0, 0};
    toy.Base([=](Pen pen) {
        pen.Both().Rod({0.7, 0, 0.45}, {0.3, 2.5, -0.6}, 0.07f, Oak).Rod({0, 0, -0.85}, {0, 2.2, -0.5}, 0.05f, Oak);
        const MeshBuilder frame = pen.At({0, 1.6, 0}, lean);
        frame.Box({}, {1.5, 1.9, 0.06}, Moss).Row(2, {0, 1.95, 0}).Block({}, {1.75, 0.2, 0.2}, Gold);
        frame.Both().Block({0.78, 0, 0}, {0.2, 2, 0.2}, Gold);
        Bead(frame.Both().Row(2, {0, 1.95, 0}), {0.78, 0, 0.05}, 0.19, Gold);
    });
    SceneObject& lady = toy.Part({0, 1.6, 0.04}, [=](Pen pen) {
        const MeshBuilder canvas = pen.At({}, lean);
        canvas.Dome({0, -0.88, 0}, {0.58, 0.72, 0.1}, Wine).Ball({0, 0.22, 0}, {0.46, 0.48, 0.08}, Walnut);
        canvas.Ball({0, 0.12, 0.05}, {0.35, 0.4, 0.1}, Peach).Ball({0, 0.7, 0}, {0.2, 0.16, 0.08}, Walnut);
        Eye(canvas.Both().At({0.14, 0.18, 0.13}), 0.1f);
        Smile(canvas, {0, 0.02, 0.13}, 0.12f, 0.025f, Red);
        Bead(canvas.Row(4, {0.13, 0, 0}), {0, -0.36, 0.08}, 0.06, Snow);
    });
    SceneObject& horror = toy.Part({0, 1.75, 0.5}, [](Pen pen) {
        Skull(pen.At({0, 0.1, 0.1}, {}, 0.72), Red);
        pen.Ball({0, 0.9, -0.25}, 0.3, Walnut).Glow({}, 1.9f, Red.WithAlpha(0.35f), 0.6f);
        pen.Both().Tube({{0.45, -0.6, -0.3}, {0.95, -0.4, 0.2}, {0.95, 0, 0.6}}, 0.16f, 0.08f, Wine);
        Teeth(pen.Both(), {0.95, 0, 0.6}, 3, 0.36f, 0.4f, Bone);
    });
    toy.ScaresBySwapping(lady, horror);
    toy.Idles({lady, horror}, [](Pose& pose, Moment t) {
        pose[0].Move.x = 0.05f * t.Wave(0.3f);
        pose[1].Turn.z = 9 * t.Wave(3);
    });
}

void OpenBook(Pen pen, Color cover) {
    // Mirroring before the roll makes each half rise away from the spine, giving a shallow V. The
    // leaf starts at x = 0, since a width of 0.52 is centred at 0.26, so the two halves meet in
    // the middle.
    const MeshBuilder leaf = pen.Both().At({}, {0, 0, 16});
    leaf.Box({0.26, 0, 0}, {0.52, 0.05, 0.72}, cover).Box({0.23, 0.06, 0}, {0.44, 0.08, 0.62}, Glowing(Bone, 0.4f));
    leaf.Row(3, {0, 0, 0.16}).Tile({0.24, 0.105, 0}, {0.3, 0.04}, Iron);
}

void FlyingBooks(Toy& toy) {
    toy.Base([](Pen pen) {
        float level = 0;
        for (const Color cover : {Blue, Red, Moss, Orange}) {
            // The level drives height, twist and size together. The comparison counts as 0 or 1,
            // taking 50 degrees off the upper two books, so the stack is turned by 0, 37, 24 and
            // 61 degrees while the scale falls from 1 to 0.76.
            const MeshBuilder book =
                pen.At({0, 0.14 + 0.27 * level, 0}, {0, 37 * level - 50 * (level > 1), 0}, 1 - 0.08 * level);
            book.Box({0.03, 0, 0}, {1.36, 0.2, 1}, Bone).Box({-0.68, 0, 0}, {0.08, 0.28, 1.1}, cover);
            book.Row(2, {0, 0.24, 0}).Box({}, {1.44, 0.05, 1.1}, cover);
            ++level;
        }
        EvilEyes(pen, {0, 1.15, 0.2}, 0.16f, 0.11f, Lemon);
    });
    SceneObject& flock = toy.Part({0, 1.9, 0}, {});
    // The flock goes in first, so the size is 1, 2 and 3 as the books are added. That spaces them
    // at 120, 240 and 360 degrees around a circle of 0.7, and also makes each book's pose index
    // match its place in the list.
    Toy::Parts parts{flock};
    for (const Color cover : {Violet, Red, Teal}) {
        const Vec3 place = Euler(0, 120 * static_cast<float>(parts.size()), 0) * Vec3(0, 0, 0.7);
        parts.emplace_back(Toy::Part(flock, place, [cover](Pen pen) { OpenBook(pen, cover); }));
    }
    // Makes the resting and the scared motion from one formula. At a haste of 1 the (haste - 1)
    // terms vanish, leaving a slow circle; at 7 the flock rises by 0.72, grows by 0.36 and turns
    // seven times as fast. Haste is captured by value because the returned lambda outlives this
    // call.
    const auto fly = [](float haste) {
        return [haste](Pose& pose, Moment t) {
            pose[0] = {Vec3(0, 0.12, 0.04) * (haste - 1), {0, Spin(t, 0.12f * haste), 0}, Vec3(0.06f * (haste - 1))};
            // The bound must equal the number of covers above. Dividing by 3 spreads the books
            // evenly over one cycle, so they bob and flap in turn.
            for (int i = 1; i <= 3; ++i) {
                pose[i].Move.y = 0.2f * t.Wave(0.5f, static_cast<float>(i) / 3);
                pose[i].Grow = Vec3(-0.15, 0.6, 0) * t.Wave(haste, static_cast<float>(i) / 3);
            }
        };
    };
    toy.ScaresByActing(parts, fly(1), fly(7), {{Effects::Fountain("📜"), {0, 1.3, 0}}});
}

void Armour(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Block({0, 0.12, 0}, {1.4, 0.24, 1.2}, Wine);
        pen.Both().Taper({0.22, 0.24, 0}, 0.14f, 0.19f, 0.7f, Steel).Dome({0.22, 0.24, 0.12}, {0.19, 0.2, 0.3}, Steel);
        pen.Lathe({0, 0.8, 0}, {{0.48, 0}, {0.34, 0.25}, {0.48, 0.65}, {0.4, 0.92}, {0, 1}}, Steel);
        pen.Ring({0, 1.06, 0}, 0.36f, 0.055f, Gold).Both().Dome({0.52, 1.5, 0}, 0.28, Gold);
        pen.Both().Capsule({0.58, 1.45, 0}, {0.74, 1.1, 0.25}, 0.13f, Steel);
        pen.Rod({0.82, 0.2, 0.35}, {0.82, 2.6, 0.35}, 0.045f, Oak);
        Spike(pen, {0.82, 2.6, 0.35}, {0.82, 3, 0.35}, 0.09f, Steel);
        pen.Slab({0.82, 2.3, 0.35}, {{0, 0.1}, {0.36, 0.34}, {0.46, 0}, {0.36, -0.34}, {0, -0.1}}, 0.05f, Steel);
        const MeshBuilder shield = pen.At({-0.68, 1, 0.48}, {-18, -15, 0});
        shield.Slab({}, {{-0.36, 0.4}, {0.36, 0.4}, {0.34, -0.15}, {0, -0.52}, {-0.34, -0.15}}, 0.08f, Blue);
        shield.Slab({0, 0, 0.05}, StarOutline(0.25f), 0.03f, Gold);
    });
    SceneObject& floating = toy.Part({0, 2.15, 0}, {});
    SceneObject& helmet = Toy::Part(floating, {}, [](Pen pen) {
        const MeshBuilder head = pen.At({}, {-15, 0, 0});
        head.Lathe({}, {{0, -0.36}, {0.42, -0.36}, {0.44, 0.15}, {0.28, 0.42}, {0, 0.5}}, Steel);
        head.Block({0, 0.04, 0.3}, {0.62, 0.24, 0.3}, Ink);
        EvilEyes(head, {0, 0.04, 0.45}, 0.14f, 0.09f, Sky);
        head.Tube({{0, 0.4, 0}, {0, 0.75, -0.1}, {0, 0.75, -0.45}, {0, 0.35, -0.7}}, 0.17f, 0.06f, Red);
    });
    toy.ScaresBySpinning(helmet, {0, 1.35, 0.5}, Sky);
    toy.Idles({floating}, [](Pose& pose, Moment t) { pose[0].Move.y = 0.06f * t.Wave(0.5f); });
}

void Clock(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Block({0, 0.16, 0}, {1.4, 0.32, 1}, Walnut).Block({0, 0.95, 0}, {1, 1.4, 0.75}, Oak);
        Plate(pen, {0, 0.92, 0.38}, {0.68, 1.05}, Ink);
        pen.Slab({0, 1.55, -0.05}, ArchOutline(1.4f, 1.35f), 0.8f, Oak);
        Spike(pen.Both(), {0.55, 2.5, 0.1}, {0.75, 3.05, 0.1}, 0.15f, Gold);
        const MeshBuilder dial = pen.At({0, 2.15, 0.5}, {70, 0, 0});
        dial.Cylinder({0, -0.3, 0}, 0.52f, 0.3f, Glowing(Bone, 0.5f)).Ring({}, 0.53f, 0.058f, Gold);
        dial.Around(12).Tile({0, 0.01, 0.41}, {0.04, 0.1}, Ink).Tile({0, 0.01, 0}, {0.1, 0.1}, Ink);
    });
    // The dial is a flat disc pitched by 70 degrees, while the hands are modelled facing forward,
    // so -20 brings them parallel to it: 90 - 70 = 20. They are one part and turn together about
    // the origin at the dial's centre.
    SceneObject& hands = toy.Part({0, 2.16, 0.53},
                                  [](Pen pen) {
                                      Plate(pen, {0, 0.16, 0}, {0.06, 0.42}, Ink);
                                      Plate(pen, {0.1, 0, 0}, {0.3, 0.08}, Red);
                                  })
                             .SetLocalRotation(Euler(-20, 0, 0));
    SceneObject& pendulum = toy.Part({0, 1.5, 0.44}, [](Pen pen) {
        pen.Rod({}, {0, -0.75, 0}, 0.03f, Gold).Ball({0, -0.8, 0}, {0.2, 0.2, 0.06}, Glowing(Gold, 0.5f));
    });
    // The origin sits at the front of the case, with the spring and bat drawn forward of it.
    // Growing the part therefore pushes the bat outwards from the clock.
    SceneObject& cuckoo = toy.Part({0, 1.4, 0.4}, [](Pen pen) {
        Forwards(pen, {0, 0, 0.4}).Row(5, {0, 0.17, 0}).Ring({}, 0.14f, 0.035f, Steel);
        Bat(pen.At({0, 0.1, 1}, {-35, 0, 0}, 1.3), Violet);
    });
    toy.ScaresByActing(
        {hands, pendulum, cuckoo},
        [](Pose& pose, Moment t) {
            pose[0].Turn.z = Spin(t, 0.08f);
            pose[1].Turn.z = 14 * t.Wave(0.6f);
            Hide(pose[2]);
        },
        [](Pose& pose, Moment t) {
            pose[0].Turn.z = Spin(t, 3);
            pose[1].Turn.z = 28 * t.Wave(4);
            // Overwrites the hidden state left by the resting motion. The growth runs from -0.15
            // at a hop of 0 to 0.2 at 1, so the cuckoo pulses between 0.85 and 1.2 times its size
            // and stays visible between hops.
            pose[2] = {{}, {-25, 0, 14 * t.Wave(3)}, Vec3(0.35f * t.Hop(2.5f) - 0.15f)};
        });
}

}  // namespace

ToyRecipes LibraryToys() {
    return {{"portrait", Portrait}, {"flying_books", FlyingBooks}, {"armour", Armour}, {"clock", Clock}};
}

}  // namespace Content
