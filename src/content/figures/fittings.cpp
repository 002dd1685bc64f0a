/*
 * Fits figures with what several kinds of them need: billboards, bars, trigger sensors, walking, a
 * stack of visitors and a wake-up zone. The functions add components to an object they are given
 * and wire them to each other, and most return the one the caller goes on to set up. `AddMovement`
 * builds on `AddLegs`.
 */
#include "content/figures/fittings.h"

#include "content/exhibits/chore_zone.h"
#include "content/hud/pointers.h"
#include "content/view.h"
#include "engine/physics/rigidbody.h"
#include "foundation/game_layers.h"
#include "locations/rooms/hero_trigger.h"
#include "ui/visuals/scene_visuals.h"

namespace Content {
namespace {

constexpr float SeatedVisitorHeight = 1.15f;

/// Seats a stack's passengers so that the player sees their faces, whichever way they are carried.
class FacingSouth : public Component {
    // Runs after the frame and sets the world rotation, which cancels whatever turn the carrier
    // made meanwhile.
    void AfterFrame() override { Object().SetRotation(TowardsCamera); }
};

}  // namespace

Template SharedTemplate(const char* name, Template::Builder build) {
    // The name alone decides: once it is registered, `build` is ignored, so two different builders
    // must not share a name.
    const Template known = Template::Find(name);
    return known ? known : Template::Register(name, std::move(build));
}

SceneObject& AddBillboard(SceneObject& figure, std::string name, float height) {
    return AddFloatingCanvas(figure, std::move(name), {0, height, 0}).Add<Common::WorldSpaceCanvas>().Object();
}

void FillBar(ProgressBarWidget& bar, Color colour, const Box& box) {
    bar.Bar = AddBar(bar.Object(), colour, box);
    // The background is the image on the parent of the bar's own image, so this line needs the bar
    // from the one before.
    bar.Bg = bar.Bar->Object().Parent()->Get<Image>();
    bar.CanvasGroup = bar.Object().Add<CanvasGroup>();
    bar.SetActive(false, true, true);
}

StayTrigger& AddSensor(SceneObject& figure, float radius, Layer layer) {
    SceneObject& sensor = figure.AddChild("Sensor");
    auto& collider = sensor.Add<Collider>();
    collider.IsTrigger = true;
    collider.Radius = radius;
    auto& relay = sensor.Add<StayTrigger>();
    // The collider and the relay get the same mask; if they differed, the relay would miss layers
    // or wait for ones the collider doesn't sense.
    relay.Layers = collider.Senses = LayerMask::Of({layer});
    return relay;
}

NavAgent& AddLegs(SceneObject& figure, Layer layer, float speed) {
    figure.Layer = layer;
    figure.Add<Rigidbody>().Motion = Rigidbody::Kind::Carried;
    auto& body = figure.Add<Collider>();
    body.Radius = FigureRadius;
    body.Blocks = LayerMask::Of({GameLayers::Door});
    auto& agent = figure.Add<NavAgent>();
    agent.Speed = speed;
    return agent;
}

BaseMovement& AddMovement(SceneObject& figure, Layer layer, float speed) {
    auto& movement = figure.Add<BaseMovement>();
    // Comes before the next line, because `AddLegs` is what adds the collider.
    movement.Agent = AddLegs(figure, layer, speed);
    movement.Collider = figure.Get<Collider>();
    return movement;
}

void FitForVisitors(StackInventory& stack, const Vec3& seat) {
    stack.AddPermittedId(StackItemId::Visitor);
    // The container keeps the seat's place on the carrier, while `FacingSouth` on it takes over
    // its rotation.
    stack.Container = stack.Object().AddChild("Stack", seat).Add<FacingSouth>().Object();
    stack.StackItemSize = {0, SeatedVisitorHeight, 0};
}

void FitWakeUpZone(WakeUpZone& zone, float radius) {
    zone.Trigger = AddChoreZone(zone.Object(), {}, radius);
    zone.CircleTutor = AddCircleWave(zone.Object(), {});
}

}  // namespace Content
