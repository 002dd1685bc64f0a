#pragma once

#include "foundation/colliders/physics_relays.h"
#include "foundation/data/id.h"

namespace Gameplay {

/// The spot on the floor that keeps the travel window open while the hero stands on it.
class PassiveIncomePlace : public Component {
public:
    Ref<EnterTrigger> Entrance;
    Ref<ExitTrigger> Exit;
    /// The tutor arrow points here once `SubId` is bought.
    bool ForTarget = false;
    Id SubId;

private:
    void Created() override;
    void Disabled() override { _awaitedPurchase.Dispose(); }
    void PointHereIfBought();

    Subscription _awaitedPurchase;
};

}  // namespace Gameplay
