/*
 * Keeps the stack's limit in step with the capacity improvement, and refreshes the "full" bubble
 * when the bicycle comes, goes or changes its load. The base class asks HasRoomElsewhere before it
 * shows that bubble.
 */
#include "creatures/hero/hero_inventory.h"

#include "creatures/vehicles/bicycle.h"
#include "foundation/data/improvements.h"

namespace Gameplay {

void HeroInventory::FirstFrame() {
    GameSession::ImprovementsModelHero().OnUpgraded.Add(this, &HeroInventory::ApplyCapacity);
    ApplyCapacity();
}

void HeroInventory::AddInfoAboutBicycle(Bicycle& bicycle) {
    _bicycle = bicycle;
    _wagonChanges = bicycle.UpdateVisitorsCount.Add(this, &HeroInventory::UpdateBubbleMax);
    UpdateBubbleMax();
}

void HeroInventory::RemoveInfoAboutBicycle() {
    // Cleared before the refresh below, which would otherwise still count the room in the wagons.
    _bicycle = nullptr;
    _wagonChanges.Dispose();
    UpdateBubbleMax();
}

bool HeroInventory::HasRoomElsewhere() const {
    return _bicycle && !_bicycle->IsFull();
}

void HeroInventory::ApplyCapacity() {
    SetMaxStackItems(RoundToInt(GameSession::ImprovementsModelHero().GetValue(ImprovementId::HeroCapacity)));
}

}  // namespace Gameplay
