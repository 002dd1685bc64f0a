#pragma once

#include "creatures/stacking/stack_inventory.h"

namespace Gameplay {

class Bicycle;

/// The hero's hands. Their capacity is an improvement, and they are not called full while a wagon has room.
class HeroInventory : public StackInventory {
public:
    void AddInfoAboutBicycle(Bicycle& bicycle);
    void RemoveInfoAboutBicycle();

private:
    void FirstFrame() override;
    bool HasRoomElsewhere() const override;

    void ApplyCapacity();

    Ref<Bicycle> _bicycle;
    Subscription _wagonChanges;
};

}  // namespace Gameplay
