/*
 * Checks meshes, cameras and particles by numbers instead of pictures. The mesh tests measure the
 * volume and bounds of built models. The camera tests send pixels out along rays and back, and
 * follow a rig as it blends between virtual cameras. The particle tests count what is alive after
 * a given time or distance.
 */
#include <algorithm>
#include <tuple>

#include "engine/particles/particle_system.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/model.h"
#include "engine/rendering/virtual_camera.h"
#include "support/run_test.h"

namespace Engine {
namespace {

using Pen = const MeshBuilder&;

/// Positive when the triangles close round it and all face outwards.
float EnclosedVolume(const Mesh& mesh) {
    float volume = 0;
    for (const Mesh::Piece& piece : mesh.Pieces) {
        for (std::uint32_t i = piece.FirstIndex; i < piece.FirstIndex + piece.IndexCount; i += 3) {
            const auto corner = [&](int n) {
                // Indices count from the piece's own first vertex. An index past the end makes
                // at() throw.
                return mesh.Vertices.at(piece.FirstVertex + mesh.Indices[i + n]).Position;
            };
            // Adds the signed volume of the tetrahedron between this triangle and the origin. On a
            // closed surface the parts outside cancel out, so the origin may lie anywhere, while a
            // triangle facing inwards is subtracted.
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    constexpr Color White;
    const std::tuple<const char*, Model::Sculpt, float> solids[] = {
        {"box",
         [&](Pen pen) {
             pen.Box({}, {1, 2, 3}, White);
         },
         6},
        {"block",
         [&](Pen pen) {
             pen.Block({}, {1, 2, 3}, White);
         },
         5.8f},
        {"ball", [&](Pen pen) { pen.Ball({}, 1, White); }, 4 * Pi / 3},
        {"cylinder", [&](Pen pen) { pen.Cylinder({}, 1, 2, White); }, 2 * Pi},
        {"cone", [&](Pen pen) { pen.Cone({}, 1, 3, White); }, Pi},
        {"capsule",
         [&](Pen pen) {
             pen.Capsule({}, {1, 2, 2}, 1, White);
         },
         3 * Pi + 4 * Pi / 3},
        {"slab",
         [&](Pen pen) {
             pen.Slab({}, {{0, 0}, {0, 2}, {3, 0}}, 1, White);
         },
         3},
    };
    for (const auto& [name, sculpt, volume] : solids) {
        // Builds the solid twice, once mirrored, turned and away from the origin. A mirrored copy
        // that faced inwards would cancel the first and give about 0 instead of twice the volume.
        const SharedModel pair = Model::Of([&](Pen pen) { sculpt(pen.Both().At({5, 1, 0}, {20, 30, 40})); });
        EXPECT_NEAR(EnclosedVolume(pair->Built()), 2 * volume, 0.2f * volume) << name;
    }
}

TEST(Model, PiecesBoundTheirVerticesAtBothEndsOfTheBlendShape) {
    const SharedModel model = Model::Blending([](Pen pen, float weight) {
        // The box sits at y = 0 for weight 0 and at y = 2 for weight 1. One sphere for each piece
        // must hold both.
        pen.Row(2, {10, 0, 0}).Box({0, 2 * weight, 0}, 1, Color::White());
    });
    const Mesh& mesh = model->Built();
    ASSERT_EQ(mesh.Pieces.size(), 2u);
    for (const Mesh::Piece& piece : mesh.Pieces) {
        for (std::uint32_t i = piece.FirstVertex; i < piece.FirstVertex + piece.VertexCount; ++i) {
            // A vertex and its blended counterpart share the same index.
            for (const Vec3& position : {mesh.Vertices[i].Position, mesh.BlendVertices[i].Position}) {
                EXPECT_LE(Distance(position, piece.Bounds.Center), piece.Bounds.Radius + 1e-4f);
            }
        }
    }
}

using CameraTest = Testing::RunTest;

TEST_F(CameraTest, ProjectionRaysAndSidePlanesAgree) {
    SceneObject& eye = SceneObject::Create("Camera").SetPosition({3, 20, -15}).SetRotation(Euler(50, 10, 0));
    const Camera& camera = eye.Add<Camera>();
    // The last two pixels lie off the screen, one past the left edge and one past the upper end of
    // y. That is why the check below compares only those two sides.
    for (const Vec2& pixel : {Vec2(270, 480), Vec2(5, 950), Vec2(535, 10), Vec2(-20, 480), Vec2(270, 990)}) {
        const Vec3 point = eye.Position() + camera.RayThrough(pixel) * 25.f;
        EXPECT_LT(Distance(camera.WorldToScreen(point), pixel), 0.1f);
        const bool isInside = std::ranges::all_of(camera.SidePlanes(),
                                                  [&](const Plane& side) { return side.SignedDistanceTo(point) > 0; });
        EXPECT_EQ(isInside, pixel.x > 0 && pixel.y < 960);
    }
    EXPECT_LT(camera.WorldToViewport(eye.Position() - eye.Forward()).z, 0);
}

TEST_F(CameraTest, RigBlendsToTheLatestCameraAndBackWhenThatIsDestroyed) {
    SceneObject& eye = SceneObject::Create("Camera");
    eye.Add<CameraRig>();
    const auto watch = [](const Vec3& place) -> SceneObject& {
        SceneObject& wish = SceneObject::Create("Wish");
        wish.Add<VirtualCamera>().Follow = &SceneObject::Create("Target").SetPosition(place);
        return wish;
    };
    watch({4, 0, 10});
    Frames();
    // The first camera is taken at once, without a blend, and stands 10 behind its target.
    EXPECT_EQ(eye.Position(), Vec3(4, 0, 0));

    SceneObject& showing = watch({24, 0, 10});
    Play(0.25);
    // Halfway from 4 to 24 after 0.25 s, so the blend takes about half a second and is over at the
    // next check.
    EXPECT_NEAR(eye.Position().x, 14, 2);
    Play(0.5);
    EXPECT_FLOAT_EQ(eye.Position().x, 24);

    showing.Destroy();
    Frames(3);
    // After the loss the rig must glide back from where it was. A jump would already show 4 here.
    EXPECT_GT(eye.Position().x, 22);
    Play(0.6);
    EXPECT_FLOAT_EQ(eye.Position().x, 4);
}

using ParticleTest = Testing::RunTest;

TEST_F(ParticleTest, StoppingLetsThemLiveOnAndTheGamesLuckIsUntouched) {
    // A copy of the generator. Its next number matches at the end only if the particles drew none
    // from the shared one.
    RandomSource untouched = Random();
    auto& smoke = SceneObject::Create("Smoke").Add<ParticleSystem>(Emitter{.Burst = 5, .PerSecond = 20, .Life{1, 1}});
    smoke.Play();
    Play(0.5);
    smoke.Stop();
    // 5 at once and 20 * 0.5 = 10 over time. The youngest is born at about 0.5 s and lives for 1
    // s, so smoke is left at 1.25 s and gone at 1.55 s.
    EXPECT_NEAR(smoke.Particles().size(), 15, 1);
    Play(0.75);
    EXPECT_TRUE(smoke.IsPlaying());
    Play(0.3);
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(ParticleTest, ATrailFollowsWalkingButNotAJump) {
    SceneObject& wheel = SceneObject::Create("Wheel");
    auto& marks = wheel.Add<ParticleSystem>(Emitter{.PerUnit = 4});
    marks.Play();
    for (const float x : {0.5f, 1.f, 30.f}) {
        wheel.SetPosition({x, 0, 0});
        Frames();
    }
    // Walking from 0 to 1 leaves 4 marks. The leap from 1 to 30 would add 29 * 4 = 116 more if it
    // counted as walking.
    EXPECT_EQ(marks.Particles().size(), 4u);
}

}  // namespace
}  // namespace Engine
