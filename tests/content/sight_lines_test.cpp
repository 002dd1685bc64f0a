/*
 * Projects figures and price labels onto the screen through the game's main camera and checks that
 * nothing the player has to see is covered. The first test pays at a spot from five places and
 * compares the hero's rectangle with that of the price. The second follows a whole scream in a
 * room whose actors grow, comparing each actor that stands in front of a visitor with that
 * visitor, frame by frame. Both reduce meshes and labels to upright screen rectangles, so they ask
 * for more room than the exact outlines would need.
 */
#include "creatures/actors/actor.h"
#include "economy/money_takers/money_taker_logic.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics.h"
#include "engine/core/area.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/rendering/model.h"
#include "locations/room_test.h"
#include "locations/rooms/room_logic.h"

namespace Testing {
namespace {

/// The screen rectangle that a figure's meshes take up, as the game's camera draws them.
Area DrawnArea(const SceneObject& figure) {
    const Camera& camera = *Camera::Main();
    // Starts inside out, so that the first point sets both corners. A figure with no enabled
    // renderer keeps this empty area, and Overlap then answers false against anything.
    Area area{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const auto& renderer : figure.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsActiveAndEnabled()) continue;
        const Mat4& world = renderer->Object().WorldMatrix();
        for (const Mesh::Vertex& vertex : renderer->Shown->Built().Vertices) {
            const Vec2 point = camera.WorldToScreen(Vec3(world * Vec4(vertex.Position, 1)));
            area = {glm::min(area.Min, point), glm::max(area.Max, point)};
        }
    }
    return area;
}

/// The screen rectangle of a label on a canvas in the scene.
Area DrawnArea(const Label& label) {
    const SceneObject& object = label.Object();
    const Vec2 half = object.Get<UiRect>()->ResolvedSize() / 2.f;
    Area area{Vec2(INFINITY), Vec2(-INFINITY)};
    // All four corners are needed, because a label that is turned on the screen may have its
    // extremes at either diagonal. Two opposite corners could even project onto one vertical line
    // and give an area without width.
    for (const Vec2& corner : {-half, half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}) {
        const Vec2 point = Camera::Main()->WorldToScreen(object.ToWorld({corner, 0}));
        area = {glm::min(area.Min, point), glm::max(area.Max, point)};
    }
    return area;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with x from
// 0 to 1 and from 1 to 2, the test 1 < 1 fails.
bool Overlap(const Area& a, const Area& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

// Measures at the object's own position, not at its nearest mesh point, so it serves to tell which
// of two figures stands in front.
float DistanceFromCamera(const SceneObject& object) {
    return Camera::Main()->WorldToViewport(object.Position()).z;
}

using SightLines = RoomTest;

TEST_F(SightLines, TheHeroNeverHidesThePriceThatHePays) {
    StartGame({"Location1/Nursery"});
    const SceneObject& spot = *Room(0).Object().Find("Pay spot");
    const MoneyTakerLogic& seller = *spot.Get<MoneyTakerLogic>();
    ASSERT_TRUE(seller.IsShown());
    // Wherever on the spot he stops: in its middle, or as soon as he is on it from any side.
    for (const Vec3& offset : {Vec3(0), Vec3(0, 0, -1), Vec3(0, 0, 0.9), Vec3(-0.9, 0, 0), Vec3(0.9, 0, 0)}) {
        SCOPED_TRACE(testing::Message() << "standing " << offset.x << ", " << offset.z << " from its middle");
        // Each round begins with the hero off the spot, so that he arrives anew at the next
        // offset.
        PutHeroAt(spot.Position() + Vec3(0, 0, -4));
        Play(1);
        // A few banknotes, so that the price is never reached.
        Money().SetValue(5);
        PutHeroAt(spot.Position() + offset);
        const int paid = seller.TakedMoney();
        // Waits for a payment made in this round. The remaining price is read after it, so the
        // label has to show the reduced amount to be found at all.
        ASSERT_TRUE(PlayUntil([&] { return seller.TakedMoney() > paid; }, 3));
        const auto labels = spot.GetAllInChildren<Label>();
        const auto price = std::ranges::find_if(
            labels, [&](const Ref<Label>& label) { return label->Text == std::to_string(seller.RemainingPrice()); });
        ASSERT_NE(price, labels.end());
        EXPECT_FALSE(Overlap(DrawnArea(**price), DrawnArea(TheHero().Object())));
    }
}

TEST_F(SightLines, ASuperRoomsSwollenActorsHideNoVisitorWhileTheyScream) {
    Open("Location1", "Ballroom",
         {"sheet_ghost", "coffin", "crystal_ball", "gramophone", "Actor1", "Actor2", "Capacity1", "Capacity2"});
    ASSERT_TRUE(Hub->BaseRoomLogic->Object().Get<ScaringRoomLogic>()->IsScaleUpActorOnScream);
    std::vector<Ref<Actor>> actors = Hub->BaseRoomLogic->ActorHolder.ActiveActors();
    ASSERT_EQ(actors.size(), 2u);
    const auto areScreaming = [&] {
        return std::ranges::all_of(actors, [](const Ref<Actor>& actor) {
            return actor->Object().GetInChildren<Animator>()->StateName() == "scream";
        });
    };
    // From the hall, and from inside the room, where the camera swings aside.
    for (const Vec3& heroPlace : {Vec3(0, 0, -3), Vec3(0, 0, 1.5)}) {
        SCOPED_TRACE(testing::Message() << "with the hero " << heroPlace.z << " from the door");
        PutHeroAt(Hub->Object().ToWorld(heroPlace));
        const Group group = Fill();
        ASSERT_TRUE(PlayUntil(areScreaming, 60));
        int frames = 0;
        for (; Hub->BaseRoomAI->VisitorsCount() > 0; ++frames) {
            for (const auto& visitor : group) {
                const Area seen = DrawnArea(visitor->Object());
                for (const auto& actor : actors) {
                    // An actor behind the visitor cannot hide him and is skipped. At equal depth
                    // the pair is still compared.
                    if (DistanceFromCamera(actor->Object()) > DistanceFromCamera(visitor->Object())) continue;
                    ASSERT_FALSE(Overlap(DrawnArea(actor->Object()), seen)) << "after " << frames << " frames";
                }
            }
            Frames();
        }
        // Keeps the test from passing on a room that emptied almost at once, with hardly a frame
        // of the scream compared.
        EXPECT_GT(frames, 30);
        ASSERT_TRUE(SeeOff(group));
    }
}

}  // namespace
}  // namespace Testing
