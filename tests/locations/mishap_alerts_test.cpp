/*
 * Checks the two ways of drawing the player to a mishap: a pointer icon on the canvas and a small
 * television with a camera of its own. Targets are bare objects placed relative to the hero, so no
 * real mishap is needed. The icons are compared in screen coordinates, and the television by its
 * image and by where its camera stands.
 */
#include "content/hud/mishap_alerts.h"

#include "engine/core/area.h"
#include "engine/rendering/camera.h"
#include "locations/activities/activity_camera_tv.h"
#include "locations/activities/nav_pointers.h"
#include "locations/activities/room_activity_timer.h"
#include "support/game_test.h"

namespace Gameplay {
namespace {

class MishapAlertsTest : public Testing::GameTest {
protected:
    void SetUp() override {
        StartGame();
        Play(2);
    }

    static SceneObject& PlaceBesideHero(const Vec3& offset) {
        return SceneObject::Create("Place").SetPosition(TheHero().Object().Position() + offset);
    }

    static std::vector<Ref<NavPointerIcon>> Icons() {
        return NavPointerProvider::Instance()->PointerParent->GetAllInChildren<NavPointerIcon>();
    }

    // A camera with a Target draws into that instead of the screen, which tells the television's
    // cameras from the main one.
    static std::vector<Vec3> TelevisionCameras() {
        std::vector<Vec3> places;
        Camera::ForEach([&](const Camera& camera) {
            if (camera.Target) places.push_back(camera.Object().Position());
        });
        return places;
    }

    static ActivityCameraTV& Television() { return *ActivityCameraTV::Instance(); }
};

TEST_F(MishapAlertsTest, AnIconSitsOverATargetInView) {
    for (const Vec3& offset : {Vec3(0), Vec3(2, 0, 1)}) {
        SceneObject& place = PlaceBesideHero(offset);
        Content::MishapPointer().Instantiate(&place);
        Play(0.3);
        ASSERT_EQ(Icons().size(), 1u);
        // The icon is anchored 1.5 units above the target, but its face has to be drawn higher
        // than 3 units.
        const Vec2 above = Camera::Main()->WorldToScreen(place.Position() + Vec3(0, 1.5, 0));
        EXPECT_LT(Distance(Vec2(Icons()[0]->Object().Position()), above), 1);
        const Vec2 hat = Camera::Main()->WorldToScreen(place.Position() + Vec3(0, 3, 0));
        EXPECT_GT(Icons()[0]->Icon->Object().Position().y, hat.y) << "the face must not cover whoever stands there";
        EXPECT_EQ(Icons()[0]->Arrow->Tint.A, 0);
        // Removing the place takes its icon away too; otherwise the next round would find two.
        place.Destroy();
    }
}

TEST_F(MishapAlertsTest, AnIconStaysInSightAndPointsAtATargetOutOfView) {
    // One way serves for both spaces: world x is right on the screen and world z is up.
    for (const Vec2& way : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        SceneObject& place = PlaceBesideHero(Vec3(way.x, 0, way.y) * 40.f);
        Content::MishapPointer().Instantiate(&place);
        Frames(2);
        const NavPointerIcon& icon = *Icons().at(0);
        const SceneObject& face = icon.Icon->Object();
        EXPECT_EQ(icon.Arrow->Tint.A, 1);
        // The arrow's picture points down when it is not rotated, hence the negative up axis. A
        // dot product of 0.9 allows about 26 degrees of error.
        EXPECT_GT(glm::dot(Vec2(icon.Arrow->Object().Rotation() * -Axes::Up), way), 0.9f);
        // Only the arrow turns towards the target; the face stays upright.
        EXPECT_GT((face.Rotation() * Axes::Up).y, 0.999f);
        // On a screen of 540 by 960 this leaves x from 50 to 490 and y from 50 to 910.
        EXPECT_TRUE((Area{{}, {540, 960}}.Grown(-50).Contains(face.Position())));
        // Measured from the centre of the screen. To the left and right there are only 220 units
        // inside the margin, so more than 200 means close to the edge.
        EXPECT_GT(glm::dot(Vec2(face.Position()) - Vec2(270, 480), way), 200);
        place.Destroy();
    }
}

TEST_F(MishapAlertsTest, TheFaceAppearsLateAndSoursWithTheWait) {
    Content::MishapPointer().Instantiate();
    Play(3);
    const Image& face = *Icons().at(0)->Icon;
    // Three seconds of waiting do not bring the face out by themselves; the change of kind does.
    EXPECT_EQ(face.Tint.A, 0);
    RoomActivityTimer::OnActivityKindChangedEvent->Raise(ActivityTimingKind::Bad);
    Play(1);
    EXPECT_EQ(face.Tint.A, 1);
    EXPECT_EQ(face.Picture, ActivityTiming::I().ActivitySpritesMap.at(ActivityTimingKind::Bad));
}

TEST_F(MishapAlertsTest, TheTelevisionShowsOnlyTheLatestMishapThatIsStillOn) {
    SceneObject& first = PlaceBesideHero({-5, 0, 0});
    SceneObject& second = PlaceBesideHero({5, 0, 0});
    Television().ShowPointOnTV(first);
    Play(2);
    // Hiding and showing again must not leave the first call's delay running.
    Television().HideTV();
    Television().ShowPointOnTV(first);
    Play(2);
    Television().ShowPointOnTV(second);
    // The wait starts again with the latest target. Were the delay counted from an earlier call,
    // the image would be up by now.
    Play(2.9);
    EXPECT_FALSE(Television().TvImage->IsActiveSelf());

    Play(1);
    EXPECT_EQ(Television().TvImage->LocalScale(), Vec3(1));
    ASSERT_EQ(TelevisionCameras().size(), 1u);
    // The camera stands level with the second place along x, though the first was asked for twice.
    EXPECT_EQ(TelevisionCameras()[0].x, second.Position().x);
}

TEST_F(MishapAlertsTest, TravellingEndsEveryAlert) {
    Content::MishapPointer().Instantiate();
    Television().ShowPointOnTV(PlaceBesideHero({}));
    // Long enough for the television to be on, so the journey has something to end.
    Play(4);
    TravelTo("Location2");
    Play(0.5);
    EXPECT_TRUE(Icons().empty());
    EXPECT_TRUE(TelevisionCameras().empty());
    EXPECT_FALSE(Television().TvImage->IsActiveSelf());
}

}  // namespace
}  // namespace Gameplay
