#pragma once

#include "engine/scene/template.h"
#include "engine/tweens/tween.h"
#include "ui/particles/flying_particle.h"

namespace UI {

class MoneyParticle : public FlyingParticle {
public:
    /// `callback` runs on arrival.
    void RestartParticle(const Vec3& startPos, const Vec3& endPos, bool enableScaleChange, Action<> callback);
};

/// The money counter's icon.
class MoneyIcon : public Component {
public:
    float ScaleMultiplier = 1.2f;
    float TimeScaleUp = 0.1f;
    float TimeScaleDown = 0.05f;

    /// One pulse; dropped while another is under way.
    void Scale();

private:
    void Created() override { _defaultScale = Object().LocalScale(); }

    Vec3 _defaultScale{1};
    Tween _scaleSequence;
};

/// Sends coins between a place and the money counter. It is only for show: no amount depends on it.
class MoneyParticleSpawner : public Component {
public:
    Ref<SceneObject> Container;
    Template CoinPrefab;
    Ref<UI::MoneyIcon> MoneyIcon;
    Ref<SceneObject> EndPos;
    float DelaySpawnParticles = 0.05f;
    bool EnableParticleScaleChange = false;

    /// A count of 1 sends one coin. Any other count replaces the running burst by one of `count` + 1 coins. With
    /// `reverse` they fly from the counter to the place.
    void SpawnParticles(const Vec3& worldPoint, int count, bool reverse);
    void SpawnParticles(const Vec2& screenPoint, int count, bool reverse);

private:
    Routine SpawnSeveral(Vec2 screenPoint, int count, bool reverse);
    void SpawnOne(const Vec2& screenPoint, bool reverse);

    RoutineHandle _burst;
};

}  // namespace UI
