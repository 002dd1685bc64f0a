/*
 * Streams emoji from a place in the world to a target on the screen. The spawner's routine takes
 * one particle from the pool at each step, and the particle then steers its own object until it
 * hands itself back. The sideways bulge is separate: the base class tweens a child while the
 * routine moves the parent.
 */
#include "ui/particles/emoji_particles.h"

#include "engine/core/time.h"
#include "engine/rendering/camera.h"
#include "foundation/helpers/helper.h"
#include "foundation/pool/pool.h"

namespace UI {

void EmojiParticle::RestartParticle(const SceneObject& startPoint, SceneObject& endPoint, bool enableScaleChange) {
    const Vec3 start(Helper::Camera()->WorldToScreen(startPoint.Position()), 0);
    Launch(start, endPoint.Position(), enableScaleChange);
    RestartRoutine(_movingRoutine, Fly(start, endPoint));
}

Routine EmojiParticle::Fly(Vec3 start, Ref<SceneObject> endPoint) {
    // The target is read again each frame, so the flight bends after one that moves. If the target
    // goes away, the loop ends early and the particle is still released.
    for (float elapsed = 0; elapsed < MoveTime && endPoint; elapsed += Time::Delta()) {
        Object().SetPosition(Lerp(start, endPoint->Position(), elapsed / MoveTime));
        co_await NextFrame();
    }
    Release();
}

void ScaryBarEmojiSpawner::SpawnParticles(SceneObject& startPoint, SceneObject& endPos, int count) {
    RestartRoutine(_stream, Stream(startPoint, endPos, count * ParticleNumMultiplier));
}

Routine ScaryBarEmojiSpawner::Stream(Ref<SceneObject> startPoint, Ref<SceneObject> endPos, int count) {
    // Zero counts too: 5 at the default multiplier of 3 arrives here as 15 and gives 16 emoji.
    for (; count >= 0 && startPoint && endPos; --count) {
        if (auto* emoji = Pool::Instance().Get(EmojiPrefab, startPoint->Position(), Container).Get<EmojiParticle>()) {
            emoji->RestartParticle(*startPoint, *endPos, EnableParticleScaleChange);
        }
        co_await Seconds(DelaySpawnParticles);
    }
}

}  // namespace UI
