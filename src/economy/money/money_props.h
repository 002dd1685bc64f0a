#pragma once

#include "engine/core/event.h"
#include "engine/scene/template.h"
#include "foundation/namespaces.h"

namespace Utils {
class PoolItem;
}

namespace Gameplay {

class EnterTrigger;

/// Pooled money that lies in the world until the hero walks into it. It has no per-frame hook, so a pile costs nothing.
class MoneyProps : public Component {
public:
    Event<> OnFlyingStarted;
    /// The value has been credited. Its handlers last for one spawn.
    Event<> OnMoneyTaken;

    Ref<EnterTrigger> FlyingTrigger;
    Ref<PoolItem> Item;
    /// What each spawn is worth unless its spawner calls `SetValue`.
    int TemplateValue = 10;
    int NumParticlesForSpawn = 1;
    Vec2 FlyUpDelayRange{0.2f, 0.5f};
    float FlyUpDistance = 1;
    float FlyUpDuration = 0.5f;
    float ScaleDownDuration = 0.5f;
    float FlySpeed = 12;
    float ScaleUpDuration = 0.5f;

    int Value() const { return _currentValue; }
    void SetValue(int value) { _currentValue = value; }
    bool IsFlying() const { return _isFlying; }
    /// Takes over the other's worth, and sends it back to the pool.
    void Absorb(MoneyProps& other);

private:
    void Created() override;
    void FirstFrame() override;

    void Restart();
    void JoinLocation();
    void LeaveWithLocation();
    void OnRelease();
    void OnHeroTouch();
    Routine HomingRoutine();
    void PayOut();

    Scope _spawn;
    int _currentValue = 0;
    bool _isFlying = false;
    bool _hasStarted = false;
};

/// Bursts an effect when the money case on its object takes off.
class CasePropEx : public Component {
public:
    Template ParticlePrefab;
    float YOffset = 1;

private:
    void Created() override;

    void Burst();
};

}  // namespace Gameplay
