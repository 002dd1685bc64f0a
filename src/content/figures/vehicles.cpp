/*
 * Builds the templates of the two rentable vehicles. The bicycle gets a model for each upgrade
 * level, a zone where the hero gets on, and two wagons in a chain, the second hooked to the first.
 * `Towed` then places each wagon anew every frame from its leader's position and its own last one.
 * The gyroscooter is only a deck with a point for the hero and two trails of wheel marks.
 */
#include "content/figures/vehicles.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/effects/effects.h"
#include "content/exhibits/chore_zone.h"
#include "content/figures/fittings.h"
#include "content/figures/props.h"
#include "creatures/effects/creature_effects.h"
#include "creatures/vehicles/bicycle.h"
#include "creatures/vehicles/bicycle_upgrade.h"
#include "creatures/vehicles/gyroscooter.h"
#include "creatures/vehicles/vehicle_setter.h"
#include "foundation/game_layers.h"

namespace Content {
namespace {

constexpr int SeatsInWagon = 2;

/// Pulls a wagon along by its drawbar, so that it follows round a corner instead of swinging out.
class Towed : public Component {
public:
    Ref<SceneObject> Leader;
    /// How far behind the leader's middle the drawbar is hooked on.
    float Hitch = 0;

    static constexpr float Drawbar = 1;

private:
    static constexpr float WidestDegrees = 70;

    void Frame() override {
        const Vec3 hook = Leader->ToWorld({0, 0, -Hitch});
        const float ahead = EulerAngles(Leader->Rotation()).y;
        const Vec3 pull = hook - _axle.value_or(Object().Position());
        // Wraps the angle between the pull and the leader's heading into -180 to 180 before it is
        // clamped. With the leader at 170 degrees and the pull at -170, the plain difference is
        // -340, which would clamp to -70; wrapped, it is the true bend of 20.
        const float bend = std::remainder(Degrees(std::atan2(pull.x, pull.z)) - ahead, 360.f);
        const Quat heading = Euler(0, ahead + std::clamp(bend, -WidestDegrees, WidestDegrees), 0);
        // Puts the wagon exactly one drawbar behind the hook along its new heading, so the
        // distance never stretches, however far the leader moved in a frame.
        _axle = hook - heading * Axes::Forward * Drawbar;
        Object().SetPosition(*_axle).SetRotation(heading);
    }

    // Where the wagon was left last frame, in world space. It is remembered because the wagon is a
    // part of the bicycle and is carried along with it, so its current position would hide how far
    // it has to be pulled. Empty until the first frame, which starts from the position set by
    // `AddWagon`.
    std::optional<Vec3> _axle;
};

void AddWheelMarks(SceneObject& vehicle, const Vec3& wheel) {
    auto& marks = vehicle.Add<WheelMarksParticle>();
    marks.Marks = AddRunningEffect(vehicle, Effects::WheelMarks(), wheel + Axes::Up * 0.05f);
    marks.ParentTransform = vehicle;
}

BikeModel& AddBikeModel(SceneObject& bicycle, int level) {
    const auto sculpt = [level](Pen pen) { Props::Bicycle(pen, level); };
    SceneObject& frame = AddPart(bicycle, "Frame", {}, Model::Named("Bicycle" + std::to_string(level), sculpt));
    auto& model = frame.Add<BikeModel>();
    model.BikeParts = {frame.Get<MeshRenderer>()};
    return model;
}

SceneObject& AddWagon(Bicycle& bicycle, SceneObject& leader, float hitch, Color colour) {
    SceneObject& wagon = AddPart(bicycle.Object(), "Wagon", {}, [colour](Pen pen) { Props::Wagon(pen, colour); });
    // Starts the wagon straight behind its leader, as `Towed` would leave it: the first is 1.1 + 1
    // = 2.1 behind the bicycle, and the second 0.6 + 1 = 1.6 behind the first.
    wagon.SetPosition(leader.ToWorld({0, 0, -hitch - Towed::Drawbar}));
    auto& towing = wagon.Add<Towed>();
    towing.Leader = leader;
    towing.Hitch = hitch;
    auto& seats = wagon.Add<StackInventory>();
    FitForVisitors(seats, {0, Props::WagonFloor, 0});
    seats.MaxStackItems = SeatsInWagon;
    bicycle.AllBikeInventories.emplace_back(seats);
    bicycle.HoldingPoints.push_back(seats.Container);
    bicycle.BicycleUpgrades->Wagons.emplace_back(wagon.Get<MeshRenderer>());
    return wagon;
}

void AddGetOnZone(Bicycle& bicycle) {
    SceneObject& zone = AddRoundZone(bicycle.Object(), "Get-on zone", {}, 1.5f);
    auto& setter = bicycle.Object().Add<VehicleSetter>();
    setter.Vehicle = bicycle;
    setter.EnterTrigger = zone.Add<EnterTrigger>();
    setter.ExitTrigger = zone.Add<ExitTrigger>();
    setter.EnterTrigger->Layers = setter.ExitTrigger->Layers = LayerMask::Of({GameLayers::Hero});
    AddImage(AddFloorCanvas(zone, "Ring"), Sprites::Ring(), {{}, {170, 170}}, Palette::Sky.WithAlpha(0.8f));
    bicycle.ColliderTransform = zone;
    bicycle.VehicleSetter = setter;
}

void BuildBicycle(SceneObject& root) {
    auto& bicycle = root.Add<Bicycle>();
    bicycle.MaxTimeForRiding = 60 * Vehicles::BicycleMinutes;
    // Must be set before the models and wagons are added, since they are entered in its lists.
    bicycle.BicycleUpgrades = root.Add<BicycleUpgrade>();
    root.Add<BicycleAnalyticsEvent>().BicycleUpgrade = bicycle.BicycleUpgrades;
    // The top level is included, and `Props::Bicycle` has frame colours for levels 0 to 2, so a
    // higher top level needs another colour there first.
    for (int level = 0; level <= BicycleUpgrade::TopLevel; ++level)
        bicycle.BicycleUpgrades->BikeModels.emplace_back(AddBikeModel(root, level));
    SceneObject& firstWagon = AddWagon(bicycle, root, 1.1f, Palette::Orange);
    AddWagon(bicycle, firstWagon, 0.6f, Palette::Teal);
    AddGetOnZone(bicycle);
    // Under the rear wheel of `Props::Bicycle`.
    AddWheelMarks(root, {0, 0, -0.75});
}

void BuildGyroscooter(SceneObject& root) {
    auto& scooter = root.Add<Gyroscooter>();
    scooter.MaxTimeForRiding = 60 * Vehicles::GyroscooterMinutes;
    const Vec3 floor{0, scooter.GyroscooterAdditionalHeight / 2, 0};
    scooter.HeroPoint = AddPart(root, "Deck", floor, Model::Named("Gyroscooter", Props::Gyroscooter));
    for (const float side : {-0.72f, 0.72f}) AddWheelMarks(root, floor + Axes::Right * side);
}

}  // namespace

Template BicycleTemplate() {
    return SharedTemplate("Bicycle", BuildBicycle);
}

Template GyroscooterTemplate() {
    return SharedTemplate("Gyroscooter", BuildGyroscooter);
}

}  // namespace Content
