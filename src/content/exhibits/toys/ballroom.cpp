/*
 * Holds the recipes for five exhibits and the table that pairs them with their ids. A recipe draws
 * what stands still as the base, makes the moving parts, and then picks one scare, with an idle
 * clip beside it where the scare has none of its own. Clips reach parts by number, so the order of
 * a parts list and the indices in its clips must change together.
 */
#include "content/exhibits/toy.h"
#include "content/exhibits/toy_box.h"

namespace Content {
namespace {

using namespace Palette;

void Organ(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Block({0, 0.6, -0.25}, {2.1, 1.2, 0.9}, Wine).Block({0, 0.72, 0.4}, {1.9, 0.2, 0.6}, Walnut);
        pen.Row(9, {0.19, 0, 0}).Box({0, 0.85, 0.46}, {0.165, 0.08, 0.42}, Snow);
        pen.Row(6, {0.285, 0, 0}).Box({0, 0.91, 0.36}, {0.09, 0.06, 0.24}, Ink);
        pen.Both().Rod({0.8, 0, 0.55}, {0.8, 0.65, 0.55}, 0.08f, Gold);
        Candle(pen.Both().At({0.92, 1.2, 0.08}), 0.3f);
        Skull(pen.At({0, 1.38, 0.08}, {}, 0.24));
    });
    Toy::Parts pipes;
    for (const float place : {-2, -1, 0, 1, 2}) {
        // `place` sets both the position and the height: the middle pipe is 1.6 tall and the outer
        // two are 1.6 - 0.7 = 0.9.
        const float height = 1.6f - 0.35f * std::abs(place);
        pipes.emplace_back(toy.Part({0.39f * place, 1.15, -0.42}, [height](Pen pen) {
            pen.Cylinder({}, 0.17f, height, Gold).Disc({0, height + 0.01f, 0}, 0.12f, Glowing(Slime));
            Spot(pen, {0, 0.5, 0.175}, {0.07, 0.12}, Ink);
        }));
    }
    // Makes both clips, which differ only in speed and strength. The width grows half as much as
    // the height: where the factors come to 0.4, a pipe is 1.4 times as tall and 1.2 times as
    // wide.
    const auto play = [](float perSecond, float height) {
        return [=](Pose& pose, Moment t) {
            // The bound must match the number of pipes above. Each pipe is 0.4 out of step with
            // its neighbour, so the movement runs along the row.
            for (int i = 0; i < 5; ++i)
                pose[i].Grow = Vec3(0.5, 1, 0.5) * height * t.Hop(perSecond, 0.4f * static_cast<float>(i));
        };
    };
    toy.ScaresByActing(pipes, play(0.7f, 0.06f), play(3, 0.55f), {{Effects::Fountain("👻"), {0, 2.6, -0.3}}});
}

void SheetGhostToy(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Ball({0.85, 0.26, 0.4}, 0.26, Iron).LightPool({}, 1.9f, Ice.WithAlpha(0.3f), 0.2f);
        pen.At({0.45, 0.3, 0.25}).Row(3, {0.17, -0.08, 0.08}).At({}, {40, 0, 0}).Ring({}, 0.09f, 0.03f, Steel);
    });
    // At full rage the ghost is 1.4 times as large, 0.6 up and 0.3 forward. This reshapes the
    // mesh, while the idle clip below moves the part itself, so the ghost keeps bobbing during the
    // scare.
    SceneObject& ghost = toy.ScaresByMorphing([](Pen pen, float rage) {
        SheetGhost(pen.At({0, 0.4 + 0.2 * rage, 0.3 * rage}, {}, 1 + 0.4 * rage), Snow, rage);
    });
    toy.Idles({ghost}, [](Pose& pose, Moment t) {
        pose[0] = {{0, 0.14f * t.Wave(0.5f), 0}, {0, 0, 4 * t.Wave(0.3f)}};
    });
}

void Coffin(Toy& toy) {
    // Box, lining and lid all use this one outline, so a change to it keeps them fitting. The
    // sculpts copy it because they may outlive this function.
    const std::vector<Vec2> outline{{-0.42, 0}, {0.42, 0}, {0.78, 1.75}, {0.45, 2.55}, {-0.45, 2.55}, {-0.78, 1.75}};
    toy.Base([](Pen pen) { Candle(pen.Both().At({0.9, 0, 0.5}), 0.5f, 0.09f); });
    // The whole box leans back by 20 degrees. The lid and the vampire are its children, so they
    // lean with it and are placed along its tilted axes.
    SceneObject& box = toy.Part({0, 0.08, 0.3},
                                [outline](Pen pen) {
                                    pen.Slab({}, outline, 0.55f, Walnut)
                                        .At({0, 0.14, 0.28}, {}, {0.84, 0.89, 1})
                                        .Slab({}, outline, 0.02f, Red);
                                })
                           .SetLocalRotation(Euler(-20, 0, 0));
    // The pivot is on the outline's widest edge, x = 0.78, and the board is drawn shifted back by
    // the same amount. It therefore covers the box when closed and swings about that edge like a
    // door.
    SceneObject& lid = Toy::Part(box, {0.78, 0, 0.36}, [outline](Pen pen) {
        const MeshBuilder board = pen.At({-0.78, 0, 0});
        board.Slab({}, outline, 0.12f, Oak).At({0, 0.18, 0.06}, {}, {0.8, 0.86, 1}).Slab({}, outline, 0.06f, Pine);
        Bat(board.At({0, 1.7, 0.1}, {}, {0.55, 0.7, 0.3}), Plum);
        Plate(board.Row(2, {0, 0.2, 0}), {0, 0.9, 0.1}, {0.4, 0.07}, Walnut);
    });
    SceneObject& vampire = Toy::Part(box, {0, 0.3, 0.3}, [](Pen pen) {
        pen.Taper({}, 0.2f, 0.4f, 1.1f, Night).Both().Slab({0.2, 0.95, 0}, WingOutline(1.15f), 0.05f, Wine);
        CostumeHead(pen.At({0, 1.55, 0.1}, {}, 1.1), "vampire");
    });
    toy.ScaresByActing(
        {box, lid, vampire},
        [](Pose& pose, Moment t) {
            pose[1].Turn.y = 9 * t.Hop(0.4f);
            // Keeps the vampire from showing through the gap as the lid rattles. The scare pose
            // sets no Grow for him, so he returns to full size while the clips blend.
            Hide(pose[2]);
        },
        [](Pose& pose, Moment t) {
            pose[0].Turn.z = 2 * t.Wave(6);
            // Pop overshoots, so the lid flies to 1.2 * 105 = 126 degrees and falls back to 105.
            pose[1].Turn.y = 105 * Pop(t);
            pose[2] = {{0, 0.5f * Pop(t), 0.35}, {6, 0, 8 * t.Wave(2)}};
        },
        {{Effects::Fountain("🦇"), {0, 2.2, -0.3}}});
}

void CrystalBall(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Lathe({}, {{0.9, 0.05}, {0.8, 0.5}, {0.85, 0.85}, {0, 0.87}}, Blue).Ring({0, 0.84, 0}, 0.85f, 0.05f, Gold);
        pen.Around(7).Slab({0, 0.45, 0.83}, StarOutline(0.16f), 0.04f, Glowing(Lemon, 0.6f));
        pen.Taper({0, 0.86, 0}, 0.45f, 0.3f, 0.24f, Gold);
    });
    SceneObject& ball = toy.Part({0, 1.55, 0}, [](Pen pen) {
        pen.Ball({}, 0.56, Glowing(Lilac, 0.6f)).Glow({}, 1.4f, Magenta.WithAlpha(0.35f), 0.3f);
        OnBall(pen, {}, 0.56f, 20, 50).Slab({}, StarOutline(0.2f, 4, 0.3f), 0.02f, Glowing(Snow));
    });
    SceneObject& eye = toy.Part({0, 2.1, 0.2}, [](Pen pen) {
        pen.Ball({}, 0.85, Glowing(Snow, 0.4f)).Glow({}, 2, Red.WithAlpha(0.25f), 0.5f);
        Eye(OnBall(pen, {}, 0.76f, 0, 30), 0.44f, 0.5f, Glowing(Red));
        pen.Both().Slab({0.7, 0.1, 0}, WingOutline(0.9f), 0.05f, Plum);
    });
    toy.ScaresBySwapping(ball, eye);
    // Both parts are listed although only one starts out active, so the eye already has its
    // movement when the swap shows it.
    toy.Idles({ball, eye}, [](Pose& pose, Moment t) {
        pose[0].Move.y = 0.06f * t.Wave(0.5f);
        pose[1] = {{0, 0.15f * t.Wave(2), 0}, {0, 28 * t.Wave(1.3f), 0}};
    });
}

void Gramophone(Toy& toy) {
    toy.Base([](Pen pen) {
        pen.Both().Row(2, {0, 0, 0.9}).Taper({0.52, 0, 0}, 0.06f, 0.11f, 0.5f, Walnut);
        pen.Block({0, 0.72, 0}, {1.4, 0.5, 1.3}, Oak).Rod({0.7, 0.7, 0}, {1, 0.7, 0}, 0.04f, Gold);
        pen.Tube({{0.2, 1.1, 0.3}, {0.4, 1.15, -0.4}, {0, 1.3, -0.65}, {0, 1.7, -0.6}}, 0.05f, 0.13f, Gold);
    });
    // The label tile sits off the middle. Without it the record would look the same at every
    // angle, and its turning could not be seen.
    SceneObject& record = toy.Part({0, 0.98, 0.08}, [](Pen pen) {
        pen.Cylinder({}, 0.52f, 0.04f, Ink).Disc({0, 0.05, 0}, 0.18f, Red).Tile({0.35, 0.05, 0}, {0.22, 0.05}, Stone);
    });
    SceneObject& horn = toy.Part({0, 1.65, -0.62}, [](Pen pen) {
        // The tilt is drawn into the mesh and not set on the part, so the clips' turns act about
        // upright axes and the horn sways from side to side.
        const MeshBuilder bell = pen.At({}, {48, 0, 0});
        bell.Lathe({}, {{0.12, 0}, {0.24, 0.5}, {0.45, 0.85}, {0.75, 1}, {0.7, 1.03}, {0.4, 0.92}}, Gold);
        bell.Disc({0, 0.93, 0}, 0.44f, Wine).Disc({0, 0.94, 0}, 0.2f, Ink);
        Spike(bell.Around(9), {0, 0.99, 0.5}, {0, 1.04, 0.22}, 0.09f, Snow);
    });
    toy.ScaresByActing(
        {record, horn},
        [](Pose& pose, Moment t) {
            pose[0].Turn.y = Spin(t, 0.6f);
            pose[1].Grow = Vec3(0.04f * t.Hop(1.6f));
        },
        [](Pose& pose, Moment t) {
            pose[0].Turn.y = Spin(t, 3);
            // The steady 0.4 from Pop holds the horn enlarged, and the hops throb on top of that.
            pose[1] = {{}, {12, 18 * t.Wave(1.5f), 0}, Vec3(0.4f * Pop(t) + 0.2f * t.Hop(6))};
        },
        {{Effects::SoundWaves(Lemon), {0, 2.3, 0.7}}});
}

}  // namespace

ToyRecipes BallroomToys() {
    // The ids are kept as string views, so they must be literals or other text that outlives the
    // list.
    return {{"organ", Organ},
            {"sheet_ghost", SheetGhostToy},
            {"coffin", Coffin},
            {"crystal_ball", CrystalBall},
            {"gramophone", Gramophone}};
}

}  // namespace Content
