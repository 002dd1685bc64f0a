#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "foundation/namespaces.h"

namespace UI {
class CanvasGroupBased;
}

namespace Gameplay {

/// Shows the balance of `MoneyHandler`, and pulses its icon at each change.
class MoneyView : public Component {
public:
    Ref<Label> ViewMoneyText;
    Ref<SceneObject> CoinIcon;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    void OnValueChanged(int balance);
};

/// Counts the balance of `MoneyHandler` up coin by coin, as they fly in.
class FlyMoneyView : public Component {
public:
    Ref<Label> ViewMoneyText;
    Ref<SceneObject> CoinEndFlyPoint;
    Template CoinPrefab;
    Ref<SceneObject> SpawnCoinParent;
    /// With it the view is active only while `Window` is shown.
    bool ActivateWithWindow = false;
    Ref<CanvasGroupBased> Window;
    int MaxSpawnCoinCount = 15;
    int MinAddedMoneyValuePerCoin = 10;
    Vec2 RandomSpawnXOffset{-100, 100};
    Vec2 RandomSpawnYOffset{-100, 100};

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    void OnValueAdded(int amount);
    SceneObject& TakeCoin();
    void FlyCoin(SceneObject& coin, int share);
    void LandCoin(int share);
    void PutAway(SceneObject& coin);
    void ShowValue(int value);

    std::vector<Ref<SceneObject>> _idleCoins;
    int _shownValue = 0;
};

}  // namespace Gameplay
