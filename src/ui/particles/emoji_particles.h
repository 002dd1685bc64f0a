#pragma once

#include "engine/scene/template.h"
#include "ui/particles/flying_particle.h"

namespace UI {

class EmojiParticle : public FlyingParticle {
public:
    /// From a point in the world to one on the screen, which may move meanwhile.
    void RestartParticle(const SceneObject& startPoint, SceneObject& endPoint, bool enableScaleChange);

private:
    Routine Fly(Vec3 start, Ref<SceneObject> endPoint);

    RoutineHandle _movingRoutine;
};

/// Celebrates a scare with a stream of emoji from the world into the heads-up display.
class ScaryBarEmojiSpawner : public Component {
public:
    Ref<SceneObject> Container;
    Template EmojiPrefab;
    Ref<SceneObject> EndPos;
    int ParticleNumMultiplier = 3;
    float DelaySpawnParticles = 0.05f;
    bool EnableParticleScaleChange = false;

    /// Replaces the running stream by one of `count` times the multiplier, plus one.
    void SpawnParticles(SceneObject& startPoint, int count) { SpawnParticles(startPoint, *EndPos, count); }
    void SpawnParticles(SceneObject& startPoint, SceneObject& endPos, int count);

private:
    Routine Stream(Ref<SceneObject> startPoint, Ref<SceneObject> endPos, int count);

    RoutineHandle _stream;
};

}  // namespace UI
