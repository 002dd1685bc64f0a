/*
 * Treats the wagons unlocked by the bike level as one load, which the lookups, the count and the
 * drop-off reach through BikeInventory. A change in a wagon or a finished upgrade is passed on as
 * the one event UpdateVisitorsCount. The riding time left is kept in Statistics, not in this
 * object.
 */
#include "creatures/vehicles/bicycle.h"

#include <algorithm>

#include "creatures/vehicles/bicycle_upgrade.h"
#include "creatures/vehicles/vehicle_setter.h"
#include "creatures/visitors/visitor.h"
#include "engine/tweens/tweens.h"
#include "foundation/data/statistics.h"
#include "foundation/locator.h"

namespace Gameplay {
namespace {

constexpr float ZoneGrowSeconds = 0.5f;

}  // namespace

void Bicycle::Created() {
    const auto announce = [this] { UpdateVisitorsCount(); };
    BicycleUpgrades->OnUpgradeDone.Add(this, announce);
    // Locked wagons are subscribed to as well, so an upgrade needs no further subscription.
    for (const auto& wagon : AllBikeInventories) {
        wagon->OnItemTaken.Add(this, announce);
        wagon->OnItemGetted.Add(this, announce);
    }
    SetTimeRemaining(MaxTimeForRiding);
}

float Bicycle::TimeRemaining() const {
    return Statistics::BicycleTimeLeft();
}

void Bicycle::SetTimeRemaining(float seconds) {
    Statistics::SetBicycleTimeLeft(seconds);
}

void Bicycle::Disable() {
    Vehicle::Disable();
    Locator::UIManager()->VehicleWindow->Enable(false);
}

// A wagon is looked up again for each visitor, so the loop moves on from an emptied one by itself.
// It relies on TakeFrom removing the visitor from the wagon, or it would not end.
void Bicycle::DropOff() {
    while (StackInventory* wagon = WagonWithVisitor()) Visitor::TakeFrom(*wagon)->GetOffAndLeave(Object());
    if (!IsActive()) Disable();
    Vehicle::DropOff();
}

int Bicycle::BikeLevel() const {
    return BicycleUpgrade::BikeLevel();
}

std::span<const Ref<StackInventory>> Bicycle::BikeInventory() const {
    // The level is capped by the wagons that exist: with three of them, level 2 gives the first
    // two and level 5 gives all three.
    return std::span(AllBikeInventories).first(std::min<std::size_t>(BikeLevel(), AllBikeInventories.size()));
}

StackInventory* Bicycle::WagonWithRoom() const {
    for (StackInventory* wagon : BikeInventory()) {
        if (!wagon->IsFull()) return wagon;
    }
    return nullptr;
}

StackInventory* Bicycle::WagonWithVisitor() const {
    for (StackInventory* wagon : BikeInventory()) {
        if (!wagon->IsEmpty()) return wagon;
    }
    return nullptr;
}

int Bicycle::VisitorsCount() const {
    int count = 0;
    for (const StackInventory* wagon : BikeInventory()) count += wagon->Count();
    return count;
}

void Bicycle::EnableCollider() {
    ColliderTransform->SetActive(true);
    Tweens::Scale(*ColliderTransform, 1, ZoneGrowSeconds);
}

void Bicycle::DisableCollider() {
    // A growth still running would scale the zone up again after the reset below. The zero scale
    // is where the next EnableCollider starts growing from.
    Tweens::Kill(*ColliderTransform);
    ColliderTransform->SetActive(false);
    ColliderTransform->SetLocalScale(0);
}

}  // namespace Gameplay
