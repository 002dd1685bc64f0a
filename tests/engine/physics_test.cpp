/*
 * Steers one walker into walls, a door and trigger zones, then checks its position and the
 * contacts that were reported. Steering sets the velocity at every physics step, and diaries on
 * the walker and on the zones note what each side is told. The fixture completes the walker while
 * it is inactive and switches it on last, so a test only adds shapes and a velocity.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/run_test.h"

namespace Engine {
namespace {

constexpr Layer Walkers = 3;

// Notes "+name" and "-name" for triggers, "[name" and "]" for collisions. OnEnter runs after the
// note is made, so a handler may destroy the other object without spoiling the record. Stays are
// only counted, as they repeat for as long as a contact lasts.
class ContactDiary : public Component, public ContactListener {
public:
    std::string Heard;
    int Stays = 0;
    Action<> OnEnter;

private:
    void TriggerEntered(Collider& other) override {
        Heard += "+" + other.Object().Name;
        OnEnter();
    }
    void TriggerStayed(Collider&) override { ++Stays; }
    void TriggerExited(Collider& other) override { Heard += "-" + other.Object().Name; }
    void CollisionEntered(const Collision& hit) override { Heard += "[" + hit.Other.Object().Name; }
    void CollisionExited(const Collision&) override { Heard += "]"; }
};

class Steering : public Component {
public:
    Vec3 Velocity;

private:
    void PhysicsStep() override {
        Rigidbody& body = *Object().Get<Rigidbody>();
        // Adds just the difference to the wanted velocity, so whatever a wall took away in the
        // last step is made up. The object must have a Rigidbody.
        body.ChangeVelocity(Velocity - body.Velocity());
    }
};

class PhysicsTest : public Testing::RunTest {
protected:
    PhysicsTest() {
        Walker.Layer = Walkers;
        // The walker is on layer 3 but senses only layer 0, so a zone moved to another layer goes
        // unnoticed.
        Walker.Add<Collider>().Senses = LayerMask::Of({0});
        Walker.Add<Rigidbody>();
        Walker.SetActive(true);
    }

    static Collider& AddShape(std::string name, const Vec3& position) {
        return SceneObject::Create(std::move(name)).SetPosition(position).Add<Collider>();
    }

    static ContactDiary& AddZone(const Vec3& position = {}) {
        Collider& zone = AddShape("zone", position);
        zone.IsTrigger = true;
        return zone.Object().Add<ContactDiary>();
    }

    SceneObject& Walker = Inactive("walker");
    Steering& Steer = Walker.Add<Steering>();
    ContactDiary& Diary = Walker.Add<ContactDiary>();
};

TEST_F(PhysicsTest, ABodySlidesAlongAWallWithoutLosingSpeed) {
    AddShape("wall", {0, 0, 2}).Box = Vec2(40, 0.4f);
    Steer.Velocity = {3, 0, 9};
    Play(2);
    EXPECT_NEAR(Walker.Position().x, 6, 0.15);
    // The wall's near face is at 2 - 0.4 / 2 = 1.8, and the walker's middle stops half a unit
    // before it. Along the wall it still covers 3 * 2 = 6.
    EXPECT_NEAR(Walker.Position().z, 1.3, 0.05);
    Steer.Velocity = {0, 0, -3};
    Play(0.5);
    EXPECT_EQ(Diary.Heard, "[wall]");
}

TEST_F(PhysicsTest, AWallBlocksOnlyItsLayersAndOnlyWhileItIsOn) {
    AddShape("fence", {0, 0, 2}).Blocks = LayerMask::Of({Walkers + 1});
    Collider& gate = AddShape("gate", {0, 0, 5});
    Steer.Velocity = {0, 0, 5};
    Play(2);
    // The fence at 2 blocks only layer 4, so the walker passes it and is stopped by the gate, 1
    // short of its middle.
    EXPECT_NEAR(Walker.Position().z, 4, 0.05);
    gate.Object().SetActive(false);
    Play(1);
    EXPECT_GT(Walker.Position().z, 8);
}

TEST_F(PhysicsTest, ABodyIsShownMovingEvenlyAndFollowsATeleport) {
    Steer.Velocity = {6, 0, 0};
    Play(0.2);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = Walker.Position().x;
        Frames();
        // Every frame must show the same advance, even where frames and physics steps do not fall
        // together.
        EXPECT_NEAR(Walker.Position().x - before, 6 * FrameTime, 1e-3);
    }
    Steer.Velocity = {};
    Walker.SetPosition({-20, 0, 7});
    Play(0.2);
    EXPECT_LT(Distance(Walker.Position(), Vec3(-20, 0, 7)), 0.01f);
}

TEST_F(PhysicsTest, ADoorSwingsAsideAndShutsAgain) {
    SceneObject& door = Inactive("door").SetPosition({-1, 0, 2});
    auto& leaf = door.Add<Collider>();
    leaf.Box = Vec2(2, 0.15f);
    // The hinge is at the object's origin and the leaf reaches from 0 to 2 along x. In the world
    // it spans -1 to 1, so the walker at x = 0 meets its middle, and the tip rests at (1, 0, 2).
    leaf.Center = {1, 0};
    door.Add<Rigidbody>().Motion = Rigidbody::Kind::Hinged;
    door.SetActive(true);
    const auto tip = [&] { return door.ToWorld({2, 0, 0}); };

    Steer.Velocity = {0, 0, 4};
    EXPECT_TRUE(PlayUntil([&] { return tip().z > 3.2f; }, 1.5));
    Play(4);
    EXPECT_GT(Walker.Position().z, 15);
    EXPECT_NEAR(Walker.Position().x, 0, 0.5);
    EXPECT_LT(Distance(tip(), Vec3(1, 0, 2)), 0.05f);
}

TEST_F(PhysicsTest, BothSidesHearATriggerOnceAStep) {
    ContactDiary& zone = AddZone({3, 0, 0});
    // Two decoys that must stay silent: one too high to touch, the other on a layer the walker
    // does not sense.
    AddZone({3, 2.5, 0}).Object().Name = "overhead";
    AddZone({3, 0, 0}).Object().Layer = Walkers + 1;
    Steer.Velocity = {2, 0, 0};
    Play(3);
    EXPECT_EQ(Diary.Heard, "+zone-zone");
    EXPECT_EQ(zone.Heard, "+walker-walker");
    // The walker touches the zone from x = 2 to x = 4, which takes 1 s at speed 2. About 50 stays
    // mean one for each step, not several.
    EXPECT_NEAR(zone.Stays, 50, 2);
}

TEST_F(PhysicsTest, APairThatPartsForAnyReasonReportsOneExit) {
    const std::pair<const char*, void (*)(SceneObject&)> partings[] = {
        {"moved",
         [](SceneObject& zone) {
             zone.SetPosition({9, 0, 0});
         }},
        {"inactive", [](SceneObject& zone) { zone.SetActive(false); }},
        {"disabled", [](SceneObject& zone) { zone.Get<Collider>()->SetEnabled(false); }},
        {"destroyed", [](SceneObject& zone) { zone.Destroy(); }},
        {"destroyed at once", [](SceneObject& zone) { zone.DestroyImmediate(); }},
    };
    for (const auto& [name, part] : partings) {
        // Each zone starts on top of the resting walker. The exit must carry its name even when
        // the zone has been destroyed.
        SceneObject& zone = AddZone().Object();
        Play(0.1);
        part(zone);
        Play(0.1);
        EXPECT_EQ(std::exchange(Diary.Heard, {}), "+zone-zone") << name;
    }
}

TEST_F(PhysicsTest, APickupMayVanishAsItIsEntered) {
    SceneObject& first = AddZone().Object();
    SceneObject& second = AddZone().Object();
    Diary.OnEnter = {this, [&] {
                         // Both zones overlap the walker in the same step. Whichever is told
                         // first, the other is gone before its turn, so a single entry and a
                         // single exit remain.
                         first.DestroyImmediate();
                         second.SetActive(false);
                     }};
    Play(0.1);
    EXPECT_EQ(Diary.Heard, "+zone-zone");
}

TEST_F(PhysicsTest, NobodyIsLeftBelievingInAContactThatEndedAsItBegan) {
    ContactDiary& zone = AddZone();
    Diary.OnEnter = {this, [&] { Walker.SetActive(false); }};
    Play(0.1);
    // Hearing nothing or hearing both is accepted, but an entry without its exit is not.
    EXPECT_TRUE(zone.Heard.empty() || zone.Heard == "+walker-walker") << zone.Heard;
}

}  // namespace
}  // namespace Engine
