#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "foundation/data/id.h"

namespace Gameplay {

class EnterTrigger;
class ExitTrigger;

/// Opens the travel window while the hero stands on it.
class PassiveIncomePlace : public Component {
public:
    Ref<EnterTrigger> Entrance;
    Ref<ExitTrigger> Exit;
    /// Once this is bought, the tutor arrow points here.
    std::optional<Id> TargetAfter;

private:
    void Created() override;

    void BecomeTargetIfDue();
};

}  // namespace Gameplay
