/*
 * Builds the shooting counter with its three guns, the prize table and the assistant behind it.
 * AddShootingGallery makes each counter first, since the shooting points and the prize giver hang
 * below them and are placed in their coordinates. Presents and masks are not put in the room here:
 * they become templates, sorted into lists by level on the PresentGiver. The result holds
 * references to the objects made on the way.
 */
#include "content/exhibits/room_props.h"
#include "content/exhibits/toy.h"
#include "content/figures/graphs.h"
#include "content/figures/outfits.h"
#include "content/locations/floor_plan.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "foundation/game_layers.h"
#include "locations/rooms/shooting/gun.h"
#include "locations/rooms/shooting/prizes.h"

namespace Content {
namespace {

using namespace Palette;

const Vec3 CounterPlace{0, 0, 4.9};
const Vec2 CounterSize{4.2, 0.6};
constexpr float CounterHeight = 0.9f;

void SculptCounter(Pen pen, const Vec2& size, Color stripe) {
    pen.Box({0, CounterHeight / 2, 0}, {size.x, CounterHeight, size.y}, Snow);
    // One stripe for each 0.7 of width, rounded: 4.2 gives 6, and 1.8 gives 2.57 and so 3. The
    // stripes are 0.04 deeper than the body, so they stand 0.02 proud at the front and back.
    pen.Row(RoundToInt(size.x / 0.7), {0.7, 0, 0}).Box({0, 0.42, 0}, {0.35, 0.84, size.y + 0.04}, stripe);
    pen.Block({0, CounterHeight, 0}, {size.x + 0.2, 0.12, size.y + 0.2}, Pine);
}

SceneObject& AddCounter(SceneObject& room, const Vec3& position, const Vec2& size, Color stripe) {
    SceneObject& counter = AddPart(room, "Counter", position, [=](Pen pen) { SculptCounter(pen, size, stripe); });
    counter.Layer = GameLayers::Wall;
    // `size` is a footprint, with y running along z. The top overhangs it by 0.1 on each side, and
    // the collider leaves that out.
    counter.Add<Collider>().Box = size;
    return counter;
}

/// A blunderbuss that points along +x.
void SculptGun(Pen pen, Color colour) {
    pen.At({-0.35, -0.06, 0}, {0, 0, 15}).Block({}, {0.6, 0.24, 0.2}, Walnut);
    // Profile points are radius, then distance along the barrel. The last one goes back from 0.85
    // to 0.8 at the axis, which hollows out the muzzle.
    Sideways(pen, {-0.1, 0.05, 0})
        .Lathe({}, {{0, 0}, {0.13, 0}, {0.1, 0.6}, {0.24, 0.85}, {0, 0.8}}, colour, 8)
        .Ring({0, 0.3, 0}, 0.13f, 0.04f, Gold);
}

void AddShootingPoint(SceneObject& points, float x, Color colour) {
    SceneObject& point = points.AddChild("Shooting point", {x, 0, -0.85});
    // The point stands 0.85 in front of the counter and the mount 0.9 beyond the point, so the gun
    // ends up 0.05 past the counter's middle. The iron foot starts at 0.95, just inside the
    // counter top, which ends at 0.96.
    SceneObject& mount = AddPart(point, "Gun", {0.25, CounterHeight + 0.35f, 0.9}, [](Pen pen) {
        pen.Taper({0, -0.3, 0}, 0.2f, 0.05f, 0.3f, Iron);
    });
    Gun& gun = mount.Add<Gun>();
    // The sculpt points along +x, and the turn of -90 brings it round to +z, where the muzzle
    // flash waits at 0.8. Only the model is turned, so the effects keep the mount's own axes.
    gun.Model =
        AddPart(mount, "Model", {}, [colour](Pen pen) { SculptGun(pen, colour); }).SetLocalRotation(Euler(0, -90, 0));
    gun.RecoilAmplitude = 28;
    gun.VFXShoot = AddEffect(mount, Effects::MuzzleFlash(), {0, 0.1, 0.8});
    // The sideways offset grows with `x`, so an outer gun hits further out on its own side, while
    // one at 0 would hit straight ahead.
    gun.VFXHit = AddEffect(mount, Effects::Sparkles(0.6f), {x * 0.8, 0.4, 1.5});
    point.Add<ShootingPoint>().Gun = gun;
}

Template PresentOf(Model::Sculpt sculpt) {
    // The model is made once, with the template, and shared by the presents that come from it. All
    // of them carry the same ID, so the choice of template changes only the look.
    return Template("Present", [model = Model::Of(std::move(sculpt))](SceneObject& root) {
        root.Add<MeshRenderer>(model);
        root.Add<Present>().ID = StackItemId::Present;
    });
}

void GiftBox(Pen pen, Color paper, Color ribbon) {
    // Each ribbon strip reaches from just behind the middle to 0.415, past the paper's 0.4, and
    // rises to 0.72 over the paper's 0.7. Equal sizes would put both colours on the same surface.
    pen.Block({0, 0.35, 0}, {0.8, 0.7, 0.8}, paper).Around(4).Box({0, 0.36, 0.2}, {0.18, 0.72, 0.43}, ribbon);
    Bead(pen.Both().At({0.18, 0.82, 0}, {0, 0, 25}), {}, {0.22, 0.13, 0.13}, ribbon);
}

void Trophy(Pen pen) {
    pen.Lathe({}, {{0.35, 0}, {0.08, 0.2}, {0.1, 0.4}, {0.42, 0.65}, {0.46, 1.05}, {0, 0.95}}, Glowing(Gold, 0.3f));
    Forwards(pen.Both(), {0.48, 0.78, 0}).Ring({}, 0.18f, 0.05f, Gold);
}

/// A mask is a costume's head, squashed flat in front of the face.
Template MaskOf(const char* costumeId) {
    // Captures the bare pointer and not the text, so `costumeId` must live as long as the sculpt
    // can be run. String literals, as passed below, do.
    const SharedModel model = Model::Of([costumeId](Pen pen) {
        // The turn of 18 cancels the -18 that CostumeHead applies, so the face is upright when the
        // outer scale flattens it.
        CostumeHead(pen.At({0, 0, 0.3}, {}, {1.05, 1.05, 0.7}).At({}, {18, 0, 0}), costumeId);
    });
    return Template("Mask", [model](SceneObject& root) {
        FaceMask& mask = root.Add<FaceMask>();
        mask.Model = AddPart(root, "Model", {}, model);
        mask.Poof = AddEffect(root, Effects::Poof(0.5f));
    });
}

PresentGiver& AddPresentGiver(SceneObject& table) {
    AddPart(table, "Prizes", {0, CounterHeight + 0.05f, 0}, [](Pen pen) {
        GiftBox(pen.At({-0.55, 0, 0}, {0, 20, 0}, 0.55), Teal, Pink);
        Trophy(pen.At({0.55, 0, 0}, {}, 0.6));
    });
    PresentGiver& giver = table.Add<PresentGiver>();
    giver.SpawnPoint = table.AddChild("Spawn point", {0, CounterHeight, 0});
    // Hangs on the spawn point, which therefore has to be set first.
    giver.SpawnParticle = AddEffect(*giver.SpawnPoint, Effects::Confetti(0.8f));
    giver.PresentPrefabsLVL1 = {PresentOf([](Pen pen) { GiftBox(pen, Red, Gold); }),
                                PresentOf([](Pen pen) { GiftBox(pen, Teal, Pink); }), PresentOf([](Pen pen) {
                                    JackOLantern(pen.At({0, 0.38, 0}, {}, 0.45));
                                })};
    giver.PresentPrefabsLVL3 = {PresentOf(Trophy),
                                PresentOf([](Pen pen) { SheetGhost(pen.At({}, {}, 0.65), Pink, 0); }),
                                PresentOf([](Pen pen) { GiftBox(pen.At({}, {}, 1.35), Gold, Violet); })};
    giver.MaskPrefabsLVL1 = {MaskOf("pumpkin_head"), MaskOf("mummy"), MaskOf("clown")};
    giver.MaskPrefabsLVL3 = {MaskOf("werewolf"), MaskOf("vampire"), MaskOf("zombie")};
    return giver;
}

ShootingAssistant& AddAssistant(SceneObject& room, const Vec3& position) {
    SceneObject& root = room.AddChild("Assistant", position).SetLocalRotation(Euler(0, 190, 0));
    ShootingAssistant& assistant = root.Add<ShootingAssistant>();
    assistant.Animator = AddFigure(root, AssistantOutfit(), Graphs::ForAssistant()).Animation;
    return assistant;
}

}  // namespace

ShootingGallery AddShootingGallery(SceneObject& room) {
    SceneObject& points = AddCounter(room, CounterPlace, CounterSize, Red).AddChild("Shooting points");
    // The counter stands at x = 0, so a wait point's x in the room can be used unchanged below it.
    AddShootingPoint(points, RoomLayout::WaitPoints[0].x, Teal);
    AddShootingPoint(points, RoomLayout::WaitPoints[1].x, Magenta);
    AddShootingPoint(points, RoomLayout::WaitPoints[2].x, Orange);

    const Vec3 stand = RoomLayout::Stands.back();
    SceneObject& table = AddCounter(room, stand + Vec3(0, 0, -0.5), {1.8, 0.7}, Violet);
    // Braces evaluate from left to right, so the present point, the giver and the assistant are
    // made in that order. Keep the entries in the order of the struct's fields.
    return {points, table.AddChild("Present point", {-1.1, 0, -0.9}), AddPresentGiver(table),
            AddAssistant(room, stand + Vec3(0, 0, 0.6))};
}

}  // namespace Content
