#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "foundation/namespaces.h"

namespace UI {
class BaseWindow;
}

namespace Gameplay {

class EnterTrigger;
class ExitTrigger;

/// An offer on the floor: a moment's stay opens its window, and walking off closes it.
class BaseRewardProp : public Component {
public:
    float OpenWindowDelay = 1;
    Ref<EnterTrigger> Entrance;
    Ref<ExitTrigger> Exit;

    void SetActive(bool isActive) { Object().SetActive(isActive); }

private:
    void Created() override;

    virtual BaseWindow& Window() const = 0;
    virtual void OpenWindow();

    void OnHeroEnter();
    void OnHeroExit();

    RoutineHandle _pendingOpen;
};

class BicycleRewardProp : public BaseRewardProp {
    BaseWindow& Window() const override;
};

class GyroscooterRewardProp : public BaseRewardProp {
    BaseWindow& Window() const override;
};

class MoneyRewardProp : public BaseRewardProp {
public:
    std::string Placement = "money_reward";
    int BaseMoneyReward = 500;
    /// Added for every two rooms that the player has bought.
    int StepMoneyReward = 250;

    int Amount() const;

private:
    BaseWindow& Window() const override;
    void OpenWindow() override;
};

}  // namespace Gameplay
