/*
 * Flies pooled coins between a point on the screen and the money counter, and pulses the counter's
 * icon as they land. World points are first projected to the screen, then each coin gets a
 * straight tween on its own object plus the base class's bulge on the child. On arrival the coin
 * runs its callback and returns to the pool.
 */
#include "ui/particles/money_particles.h"

#include "engine/rendering/camera.h"
#include "engine/tweens/tweens.h"
#include "foundation/helpers/helper.h"
#include "foundation/pool/pool.h"
#include "foundation/vibration.h"

namespace UI {

void MoneyParticle::RestartParticle(const Vec3& startPos, const Vec3& endPos, bool enableScaleChange,
                                    Action<> callback) {
    const auto arrive = [this, callback = std::move(callback)] {
        callback();
        Release();
    };
    // Launch clears only the child's tweens, so a move left on the coin's own object has to be
    // ended here.
    Tweens::Kill(Object());
    Launch(startPos, endPos, enableScaleChange);
    Tweens::Move(Object(), endPos, MoveTime).SetEase(Ease::Linear).OnComplete({this, arrive});
}

void MoneyIcon::Scale() {
    // By default a pulse takes 0.15 s while a burst's coins land about 0.05 s apart, so several
    // arrivals share one pulse.
    if (_scaleSequence.IsActive()) return;
    _scaleSequence = Tweens::NewSequence(Object())
                         .Append(Tweens::Scale(Object(), _defaultScale * ScaleMultiplier, TimeScaleUp))
                         .Append(Tweens::Scale(Object(), _defaultScale, TimeScaleDown));
}

void MoneyParticleSpawner::SpawnParticles(const Vec3& worldPoint, int count, bool reverse) {
    SpawnParticles(Helper::Camera()->WorldToScreen(worldPoint), count, reverse);
}

void MoneyParticleSpawner::SpawnParticles(const Vec2& screenPoint, int count, bool reverse) {
    // A single coin leaves a running burst alone.
    if (count == 1) return SpawnOne(screenPoint, reverse);
    RestartRoutine(_burst, SpawnSeveral(screenPoint, count, reverse));
}

Routine MoneyParticleSpawner::SpawnSeveral(Vec2 screenPoint, int count, bool reverse) {
    // A count of 5 sends six coins and 0 sends one. A negative count sends none, yet has already
    // replaced the running burst.
    for (; count >= 0; --count) {
        SpawnOne(screenPoint, reverse);
        co_await Seconds(DelaySpawnParticles);
    }
}

void MoneyParticleSpawner::SpawnOne(const Vec2& screenPoint, bool reverse) {
    Vec3 start(screenPoint, 0);
    Vec3 end = EndPos->Position();
    if (reverse) std::swap(start, end);
    if (auto* coin = Pool::Instance().Get(CoinPrefab, start, Container).Get<MoneyParticle>()) {
        coin->RestartParticle(start, end, EnableParticleScaleChange, {MoneyIcon, &UI::MoneyIcon::Scale});
    }
    MyVibration::Haptic(MyHapticTypes::LightImpact);
}

}  // namespace UI
