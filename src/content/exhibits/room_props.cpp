/*
 * Builds a puddle and a gate of two mirror doors, and wires their parts into the gameplay
 * components that run them. The sculpt functions only draw shapes, while the two Add functions
 * create a root, put the component on it and then fill its fields with the children. Both doors
 * share one frame and one glass sculpt, drawn from the hinge towards +x and flipped for the side
 * that needs it.
 */
#include "content/exhibits/room_props.h"

#include "content/effects/effects.h"
#include "content/exhibits/chore_zone.h"
#include "content/hud/pointers.h"
#include "content/modelling/parts.h"
#include "content/view.h"
#include "locations/rooms/hero_trigger.h"
#include "locations/rooms/puddle.h"
#include "locations/rooms/room_props.h"
#include "ui/pointers/circle_tutor.h"

namespace Content {
namespace {

using namespace Palette;

constexpr float MirrorWidth = 1.1f;
constexpr float MirrorHeight = 2.1f;

void SculptPuddle(Pen pen) {
    const auto blot = [&](float height, float share, Paint paint) {
        // Each pool packs a circle: x and y are its place on the floor and z is its radius.
        // `share` is taken off the radius, so it has to stay below the smallest one, 0.2.
        for (const Vec3& pool : {Vec3(0, 0, 0.85), Vec3(0.7, 0.3, 0.5), Vec3(-0.6, -0.35, 0.55), Vec3(-0.4, 0.65, 0.35),
                                 Vec3(0.95, -0.65, 0.2)}) {
            pen.Disc({pool.x, height, pool.y}, pool.z - share, paint);
        }
    };
    blot(0.06f, 0, Glowing(Gold, 0.5f));
    // Lies 0.015 above the first layer and 0.09 further in, which leaves a gold rim round each
    // pool.
    blot(0.075f, 0.09f, Glowing(Lemon, 0.7f));
    pen.At({-0.25, 0.09, 0.3}, {0, -25, 0}, {2.4, 1, 1}).Disc({}, 0.1f, Glowing(Snow));
}

void SculptGate(Pen pen) {
    const MeshBuilder post = pen.Both().At({MirrorWidth + 0.1f, 0, 0});
    post.Block({0, 0.15, 0}, {0.36, 0.3, 0.36}, Gold).Rod({}, {0, MirrorHeight + 0.2f, 0}, 0.1f, Gold);
    Skull(post.At({0, MirrorHeight + 0.35f, 0}, {}, 0.22), Sky);
}

/// From its hinge towards +x.
void SculptDoorFrame(Pen pen) {
    const MeshBuilder frame = pen.At({MirrorWidth / 2, MirrorHeight / 2 + 0.1f, 0});
    frame.Row(2, {0, MirrorHeight, 0}).Box({}, {MirrorWidth, 0.12, 0.1}, Gold);
    frame.Both().Box({MirrorWidth / 2 - 0.04f, 0, 0}, {0.08, MirrorHeight, 0.1}, Gold);
}

/// The glass bulges and turns green when something pushes through.
void SculptDoorGlass(Pen pen, float pushed) {
    const MeshBuilder glass = pen.At({MirrorWidth / 2, MirrorHeight / 2 + 0.1f, 0});
    glass.Box({}, {MirrorWidth, MirrorHeight, 0.03}, Glowing(Lerp(Sky, Slime, pushed), 0.7f));
    // The scale flattens the ball along z. At `pushed` 0 it is 0.45 * 0.02 = 0.009 deep and stays
    // inside the pane, whose half thickness is 0.015; at 1 it stands out by about 0.46.
    glass.At({}, {}, {1, 1, 0.02 + pushed}).Ball({}, {0.5, 0.95, 0.45}, Glowing(Lerp(Sky, Green, pushed), 0.5f));
    Plate(glass.At({0, 0, 0.03}, {0, 0, 28}).Row(2, {0.26, 0, 0}), {}, {0.1, 1.1}, Glowing(Snow));
}

SceneObject& AddMirrorDoor(MirrorActorWall& wall, float side) {
    // The left door (`side` -1) hangs at x = -1.1 and is drawn unflipped; the right one hangs at
    // 1.1 and is scaled by -1. Each is 1.1 wide, so they meet at x = 0.
    const auto towardsMiddle = [side](Pen pen) { return pen.At({}, {}, {-side, 1, 1}); };
    SceneObject& door = AddPart(wall.Object(), "Door", {side * MirrorWidth, 0, 0},
                                [=](Pen pen) { SculptDoorFrame(towardsMiddle(pen)); });
    auto& glass = door.Add<MeshRenderer>(
        Model::Blending([=](Pen pen, float pushed) { SculptDoorGlass(towardsMiddle(pen), pushed); }));
    glass.Look.RenderQueue = Material::TransparentQueue;
    glass.Look.Tint.A = 0.5f;
    wall.MeshRenderers.emplace_back(glass);
    return door;
}

}  // namespace

Puddle& AddPuddle(SceneObject& room) {
    SceneObject& root = room.AddChild("Puddle");
    Puddle& puddle = root.Add<Puddle>();
    puddle.Model = AddPart(root, "Model", {}, Model::Named("Puddle", SculptPuddle));
    puddle.Trigger = AddChoreZone(root, {}, 1.1f);
    puddle.CircleTutor = AddCircleWave(root, {0, 0.08, 0});
    puddle.Vfx = root.Add<PuddleVFX>();
    puddle.Vfx->BubbleParticle = AddEffect(root, Effects::SoapBubbles());
    puddle.Vfx->CleanUpParticle = AddEffect(root, Effects::Sparkles(), {0, 0.4, 0});
    return puddle;
}

MirrorActorWall& AddActorWall(SceneObject& room, const Vec3& position) {
    SceneObject& root = AddPart(room, "Actor wall", position + Vec3(0, 0, -1.15), SculptGate);
    auto& wall = root.SetLocalRotation(TowardsCamera).Add<MirrorActorWall>();
    // The wall has to exist before its doors, because AddMirrorDoor also appends each door's glass
    // to `wall.MeshRenderers`. The calls leave the left glass first and the right one second.
    wall.LeftDoor = AddMirrorDoor(wall, -1);
    wall.RightDoor = AddMirrorDoor(wall, 1);
    wall.TargetBlendShapeValue = MeshRenderer::FullBlendWeight;
    wall.TargetRotation = 100;
    return wall;
}

}  // namespace Content
