/*
 * Sets up a flight's sideways bulge and optional scaling as tweens on the child, while derived
 * classes move the particle's own object and call for its release on arrival.
 */
#include "ui/particles/flying_particle.h"

#include "engine/core/random.h"
#include "engine/tweens/tweens.h"
#include "foundation/pool/pool.h"

namespace UI {

void FlyingParticle::Launch(const Vec3& start, const Vec3& end, bool enableScaleChange) {
    Object().SetPosition(start);
    const Vec3 direction = Normalized(end - start);
    // A quarter turn of the direction, to a random side: flying along (1, 0) bulges towards (0,
    // -1) or (0, 1).
    const Vec3 side = Vec3(direction.y, -direction.x, 0) * (Random().Value() > 0.5f ? 1.f : -1.f);
    SceneObject& jumper = *JumpTransform;
    Tweens::Kill(jumper.SetLocalPosition({}).SetLocalScale(enableScaleChange ? 0.f : 1.f));
    Tweens::NewSequence(jumper)
        .Append(Tweens::LocalMove(jumper, side * Random().Range(MinJumpPower, MaxJumpPower), MoveTime / 2)
                    .SetEase(Ease::OutSine))
        .Append(Tweens::LocalMove(jumper, {}, MoveTime / 2).SetEase(Ease::InSine));
    if (!enableScaleChange) return;
    // Runs beside the bulge and lasts as long. By default the 0.6 s split into 0.12 growing, 0.36
    // at full size and 0.12 shrinking.
    Tweens::NewSequence(jumper)
        .Append(Tweens::Scale(jumper, 1, MoveTime * TimeScaleUp))
        .AppendInterval(MoveTime * (1 - TimeScaleUp - TimeScaleDown))
        .Append(Tweens::Scale(jumper, 0, MoveTime * TimeScaleDown));
}

void FlyingParticle::Release() {
    Object().Get<PoolItem>()->Release();
}

}  // namespace UI
