#pragma once

#include <span>
#include <vector>

#include "creatures/vehicles/vehicle.h"
#include "engine/core/event.h"

namespace Utils {
class StackInventory;
}

namespace Gameplay {

class BicycleUpgrade;
class VehicleSetter;

/// The vehicle that takes passengers: one wagon for each level. Every bicycle starts with the full time, also one that
/// is made again for a rental in progress, after a restart or a journey.
class Bicycle : public Vehicle {
public:
    /// A wagon has gained or lost a passenger, or the bicycle a wagon.
    Event<> UpdateVisitorsCount;

    Ref<BicycleUpgrade> BicycleUpgrades;
    /// In wagon order.
    std::vector<Ref<StackInventory>> AllBikeInventories;
    /// The get-on zone, which is there only while the bicycle is parked.
    Ref<SceneObject> ColliderTransform;
    std::vector<Ref<SceneObject>> HoldingPoints;
    Ref<Gameplay::VehicleSetter> VehicleSetter;

    float TimeRemaining() const override;
    void SetTimeRemaining(float seconds) override;
    void Disable() override;
    /// The passengers get off and walk out.
    void DropOff() override;

    int BikeLevel() const;
    /// The wagons of the current level.
    std::span<const Ref<StackInventory>> BikeInventory() const;
    /// The first such wagon, or none.
    StackInventory* WagonWithRoom() const;
    StackInventory* WagonWithVisitor() const;
    int VisitorsCount() const;
    /// Also true without wagons.
    bool IsFull() const { return WagonWithRoom() == nullptr; }

    void EnableCollider();
    void DisableCollider();

private:
    void Created() override;
};

/// Names the forks of the bicycle's models.
class BicycleSteeringWheel : public Component {
public:
    std::vector<Ref<SceneObject>> BicycleForks;
};

}  // namespace Gameplay
