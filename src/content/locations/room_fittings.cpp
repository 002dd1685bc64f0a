/*
 * Makes the fittings that rooms share and ties them to the room's logic, model and upgrades. The
 * functions don't call each other; each adds its parts to the object it is given and stores or
 * returns what other components need. Some parts go below the body and others directly below the
 * room, which decides whether they follow the body when it changes.
 */
#include "content/locations/room_fittings.h"

#include "content/effects/effects.h"
#include "content/kit/elements.h"
#include "content/kit/sprites.h"
#include "content/modelling/colliders.h"
#include "content/modelling/parts.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/mesh_renderer.h"
#include "foundation/game_layers.h"

namespace Content {
namespace {

/// `side` is -1 for the west leaf and 1 for the east one.
PhysicalDoor& AddDoorLeaf(SceneObject& room, const SharedModel& model, float side) {
    // The leaf's origin is its outer edge, and its model and collider reach from there to the
    // middle of the doorway. The east leaf is turned by 180 degrees so that the same model reaches
    // back the other way. Each leaf stops 0.03 short of the middle.
    SceneObject& leaf = AddPart(room, "Door", {side * (DoorLeafWidth + 0.03f), 0, 0}, model);
    leaf.SetLocalRotation(Euler(0, side > 0 ? 180 : 0, 0)).Layer = GameLayers::Door;
    Collider& collider = leaf.Add<Collider>();
    collider.Box = Vec2(DoorLeafWidth, 0.2f);
    collider.Center = {DoorLeafWidth / 2, 0};
    collider.Blocks = LayerMask::Of({GameLayers::Hero, GameLayers::Visitor, GameLayers::Employee});
    auto& door = leaf.Add<PhysicalDoor>();
    door.Rigidbody = leaf.Add<Rigidbody>();
    door.Rigidbody->Motion = Rigidbody::Kind::Hinged;
    return door;
}

void AddRoomTrigger(SceneObject& room) {
    // It starts well behind the doors, so that no one hands a visitor over from the hall.
    constexpr float Threshold = 1;
    Collider& trigger = AddTrigger(room, GameLayers::Room);
    // The box is a full size, not a half size, so the trigger starts one unit behind the door,
    // ends one unit before the back and keeps one unit from each side.
    trigger.Box = Vec2(RoomLayout::Width - 2 * Threshold, RoomLayout::Depth - 2 * Threshold);
    trigger.Center = {0, RoomLayout::Depth / 2};
}

}  // namespace

void AddShell(BaseRoomLogic& logic, SceneObject& body, const RoomScenery& scenery) {
    SceneObject& room = logic.Object();
    body.Add<MeshRenderer>(scenery.Body);
    logic.RoomBody = body;
    logic.CameraLookingPoint = room.AddChild("Camera point", RoomLayout::Middle);
    // The boards and the doors hang from the room itself, not from its body.
    logic.ExternalWalls = {AddPart(room, "Boards", {}, scenery.BoardedUp)};
    logic.Doors = {AddDoorLeaf(room, scenery.DoorLeaf, -1), AddDoorLeaf(room, scenery.DoorLeaf, 1)};
    AddRoomTrigger(room);
}

void AddOpeningDust(BaseRoomLogic& logic, RoomModel& model) {
    Emitter cloud = Effects::Poof(1.6f);
    cloud.Burst = 60;
    cloud.Radius = RoomLayout::Depth / 2 - 1;
    ParticleSystem& dust = AddEffect(logic.Object(), std::move(cloud), RoomLayout::Middle + Axes::Up);
    // The delay is worked out now and copied, so later changes to the logic's delays do not reach
    // the dust. It plays once both the opening delay and the scaling delay have passed.
    model.OnOpenRoom.Add(&dust, [&dust, delay = logic.OpenDelay + logic.ScaleDelay] {
        dust.After(Seconds(delay), {&dust, [&dust] { dust.Play(); }});
    });
}

void AddDressings(RoomUpgrades& upgrades, SceneObject& body, const RoomScenery& scenery) {
    auto& dressings = body.Add<VisualUpgrade>();
    // A room starts with one place and no dressing, hence the empty entry for 1. The counter rises
    // before it is used, so three dressings get the keys 2, 3 and 4.
    int capacity = 1;
    dressings.Upgrades[capacity] = {};
    for (const SharedModel& model : scenery.Dressings)
        dressings.Upgrades[++capacity] = {AddPart(body, "Dressing", {}, model)};
    auto& visuals = upgrades.Object().Add<RoomVisualUpgrades>();
    visuals.RoomUpgrades = upgrades;
    visuals.VisualUpgrades = {dressings};
}

RoomCapacityWidget& AddCapacitySign(SceneObject& room) {
    SceneObject& canvas = AddFloatingCanvas(room, "Capacity", {-2.6f, 1.1f, 0});
    canvas.Add<RoomCapacityView>();
    AddImage(canvas, Sprites::Pill(), {.Size = {96, 40}});
    AddImage(canvas, "😱", {.At = {-27, 0}, .Size = {28, 28}});
    auto& sign = canvas.Add<RoomCapacityWidget>();
    sign.Text = AddLabel(canvas, "", 24, {.At = {14, 0}, .Size = {52, 30}});
    sign.CanvasGroup = canvas.Add<CanvasGroup>();
    return sign;
}

MoneyStuck& AddMoneyPile(SceneObject& room) {
    constexpr int Layers = 10;
    SceneObject& pile = room.AddChild("Money pile", RoomLayout::MoneyPile);
    // Gives 10 layers of 3 by 2 points, 60 in all, from the bottom up. Heights run from 0.05 to
    // 0.05 + 0.14 * 9 = 1.31.
    for (int layer = 0; layer < Layers; ++layer) {
        for (const float z : {0.55f, 0.f, -0.55f}) {
            for (const float x : {-0.47f, 0.47f})
                pile.AddChild("Point", {x, 0.05f + 0.14f * static_cast<float>(layer), z});
        }
    }
    auto& stuck = pile.Add<MoneyStuck>();
    stuck.PointsContainer = pile;
    return stuck;
}

RoomBlackout& AddBlackout(SceneObject& room) {
    // A lid of night, tilted so that the camera sees all of the room through it.
    SceneObject& lid = AddPart(room, "Blackout", {}, [](Pen pen) {
        pen.At({0, 2.4f, 3.6f}, {-12, 0, 0})
            .Tile({}, {RoomLayout::Width - 0.6f, RoomLayout::Depth}, Glowing(Color::Hex(0x07031a)));
    });
    auto& blackout = lid.Add<RoomBlackout>();
    blackout.Renderer = lid.Get<MeshRenderer>();
    // The transparent queue draws the lid after the solid objects, so the room shows through it.
    blackout.Renderer->Look.RenderQueue = Material::TransparentQueue;
    blackout.Intensity = 0.45f;
    return blackout;
}

}  // namespace Content
