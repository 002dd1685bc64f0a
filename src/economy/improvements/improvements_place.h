#pragma once

#include <vector>

#include "economy/improvements/improvements_window.h"
#include "foundation/data/id.h"

namespace Gameplay {

class EnterTrigger;
class ExitTrigger;

/// A place that opens an improvements window while the hero stands on it. It appears once its blockers are bought.
class ImprovementsPlace : public Component {
public:
    ImprovementWindowType WindowType = ImprovementWindowType::Hero;
    std::vector<BuyBlockerId> BuyBlockers;
    Ref<EnterTrigger> Entrance;
    Ref<ExitTrigger> Exit;
    std::vector<Ref<CanvasGroup>> CanvasGroups;
    /// Has the camera and the arrow present the place when it unlocks.
    bool ShowOnUnlock = false;
    float ShowTime = 3;
    float DelayEnabling = 2;

    void SetActive(bool isActive, bool immediate);

private:
    void FirstFrame() override;

    void OnUnblock();
    void Present();
    void OnHeroEnter();
    void OnHeroExit();

    int _numBlockers = 0;
};

}  // namespace Gameplay
