/*
 * Assembles a complete exhibit from a plan: its logic and model, the toy that visitors see, the
 * points where characters stand, a broken version and the effects for buying, breaking and
 * repairing. The logic component is the hub, and the other parts are linked to it or refer back to
 * it. The toy has to be built before the exhibit is made breakable, because the wreck is copied
 * from the toy's finished parts.
 */
#include "content/exhibits/exhibit.h"

#include "content/exhibits/chore_zone.h"
#include "content/exhibits/toy.h"
#include "content/exhibits/toy_box.h"
#include "content/hud/pointers.h"
#include "content/view.h"
#include "engine/physics/collider.h"
#include "foundation/game_layers.h"
#include "locations/rooms/exhibits/exhibit_logic.h"
#include "locations/rooms/exhibits/exhibit_model.h"
#include "locations/rooms/exhibits/exhibit_presentation.h"
#include "locations/rooms/hero_trigger.h"
#include "ui/pointers/circle_tutor.h"

namespace Content {
namespace {

using namespace Palette;

const Vec2 Footprint{1.8, 1.4};
// Relative to the exhibit, with negative z in front of it. The points turn with the yaw: at 180
// degrees this one lies at z = +2.1 from the exhibit's position.
const Vec3 ViewingPoint{0, 0, -2.1};
const Vec3 RepairPoint{0, 0, -1.6};
const Vec3 Middle{0, 1.2, 0};

/// Shows the parts of `whole` again below `wreck`, sooty, and each knocked askew the other way from the last.
void CopyAskew(const SceneObject& whole, SceneObject& wreck) {
    float side = 1;
    for (const SceneObject* part : whole.Children()) {
        // A skipped part takes its children with it, since the recursion below is not reached.
        if (!part->IsActiveSelf() || part->Get<ParticleSystem>()) continue;
        // Flipped before use, so the first part turns by -14 and -20 degrees and the second by +14
        // and +20. Each level of the recursion starts afresh.
        side = -side;
        // Lowers each part to 0.8 of its height, so that the whole seems to have sagged. Nested
        // parts are lowered within their parent in the same way.
        SceneObject& copy = wreck.AddChild(part->Name, part->LocalPosition() * Vec3(1, 0.8, 1));
        copy.SetLocalRotation(part->LocalRotation() * Euler(-6, 14 * side, 20 * side));
        if (const auto* renderer = part->Get<MeshRenderer>()) {
            Material& look = copy.Add<MeshRenderer>(renderer->Shown).Look;
            look = renderer->Look;
            // Multiplying darkens the part's own tint instead of replacing it. `look` refers to
            // the copy's material, so the intact toy keeps its colours.
            look.Tint = look.Tint * Color::Hex(0xc4b6cc);
        }
        CopyAskew(*part, copy);
    }
}

void SculptDebris(Pen pen) {
    pen.At({0.9, 0.1, 0.9}, {0, 35, 0})
        .Box({}, {0.9, 0.1, 0.24}, Pine)
        .At({}, {0, 70, 14})
        .Box({}, {0.7, 0.1, 0.2}, Oak);
    pen.At({-0.5, 0.08, 1.05}, {0, -15, 0}).Box({}, {0.6, 0.1, 0.2}, Pine);
    pen.At({-1.05, 0.1, 0.6}, {-80, 0, 0}).Slab({}, StarOutline(0.3f, 8, 0.7f), 0.1f, Gold);
    pen.At({0.85, 1.5, 0.3}, {0, 0, -40}).Row(4, {0, 0.2, 0}).At({}, {0, 0, 14}).Ring({}, 0.17f, 0.04f, Steel);
}

SceneObject& AddWreck(SceneObject& body, const SceneObject& whole) {
    SceneObject& wreck = AddPart(body, "Broken", {}, Model::Named("ExhibitDebris", SculptDebris));
    // The same turn as the toy has, so that the copied parts line up with it. The wreck stays
    // hidden until it is switched on, which also restarts its smoke and embers.
    wreck.SetLocalRotation(TowardsCamera).SetActive(false);
    CopyAskew(whole, wreck);
    Emitter smoke = Effects::Fog(Stone, 0.4f);
    // Makes a rising column out of the slow fog: the speed goes from 0.15-0.4 to 0.8-1.3, and the
    // spread from 70 degrees to 20.
    smoke.Speed = {0.8, 1.3};
    smoke.SpreadDegrees = 20;
    AddRunningEffect(wreck, smoke, {0, 1.8, 0});
    AddRunningEffect(wreck, Effects::Embers(Lemon, 0.3f), {0.4, 1.3, 0.5});
    return wreck;
}

void MakeBreakable(ExhibitLogic& logic, SceneObject& body) {
    SceneObject& root = logic.Object();
    logic.IsBreakable = true;
    logic.BrokenModel = AddWreck(body, *logic.DefaultModel);
    logic.CircleTutor = AddCircleWave(root, RepairPoint);
    // Centred on the same point as the circle shown to the player, so the visible mark and the
    // zone that reacts belong together.
    logic.HeroTrigger = AddChoreZone(root, RepairPoint, 1.1f);

    ExhibitVFX& effects = root.Add<ExhibitVFX>();
    effects.ExhibitLogic = logic;
    effects.BreakParticle = AddEffect(root, Effects::Splinters(), Middle);
    effects.FixParticle = AddEffect(root, Effects::Sparkles(1.3f), Middle);
}

void AddShower(ExhibitLogic& logic, ExhibitModel& model) {
    SceneObject& root = logic.Object();
    ExhibitShower& shower = root.Add<ExhibitShower>();
    shower.ExhibitLogic = logic;
    shower.ExhibitModel = model;
    shower.CameraLookPoint = root.AddChild("Look point", Middle);
    shower.BuyParticle = AddEffect(root, Effects::Confetti(), Middle);
}

}  // namespace

ExhibitLogic& AddExhibit(SceneObject& container, const ExhibitPlan& plan) {
    SceneObject& root = container.AddChild(plan.Id, plan.Position).SetLocalRotation(Euler(0, plan.Yaw, 0));
    ExhibitModel& model = root.Add<ExhibitModel>();
    model.ExhibitId = plan.Id;
    ExhibitLogic& logic = root.Add<ExhibitLogic>();
    auto& holder = root.Add<ExhibitComponentsHolder>();
    holder.ExhibitLogic = logic;
    holder.ExhibitModel = model;

    SceneObject& body = root.AddChild("Body");
    body.Layer = GameLayers::Wall;
    body.Add<Collider>().Box = Footprint;
    logic.Objects = {body};
    logic.DefaultModel = body.AddChild("Toy").SetLocalRotation(TowardsCamera);
    Toy toy(root, *logic.DefaultModel);
    // Several exhibits can share one toy by naming it in `Model`; otherwise the id picks the toy.
    FindToy(plan.Model.empty() ? plan.Id : plan.Model).Build(toy);

    // Beside the exhibit and not below it: the mirror is still shrunk when the next group may set off.
    logic.MovePoint = container.AddChild("Move point", plan.Position + root.LocalRotation() * ViewingPoint)
                          .SetLocalRotation(root.LocalRotation());
    logic.TargetArrowPoint = root.AddChild("Arrow point", RepairPoint);
    // Taken as it stands from the container, so unlike the viewing point it does not turn with the
    // exhibit's yaw.
    if (plan.RunAwayPoint) {
        logic.RunAway = true;
        logic.RunAwayPoint = container.AddChild("Run-away point", *plan.RunAwayPoint);
    }
    MakeBreakable(logic, body);
    AddShower(logic, model);
    return logic;
}

}  // namespace Content
