#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "foundation/namespaces.h"

namespace Gameplay {

class ScaringRoomComponentsHolder;

class PhysicalDoor : public Component {
public:
    Ref<Engine::Rigidbody> Rigidbody;

    /// Frozen, or free to swing.
    void SetKinematic(bool value);
};

/// Darkens a room while its actor oversleeps.
class RoomBlackout : public Component {
public:
    Ref<MeshRenderer> Renderer;
    float Intensity = 0.7f;
    float EnableTime = 0.25f;

    void Enable(bool value);

private:
    void FirstFrame() override;

    Tween _fogEnabling;
};

/// Marks the opening of a super room with an effect.
class SuperRoomExpansion : public Component {
public:
    Ref<Gameplay::ScaringRoomComponentsHolder> ScaringRoomComponentsHolder;
    Ref<SceneObject> OpenParticle;

private:
    void Created() override;
};

/// Shows a ghost at one point after another. Once it has been switched off it stays silent.
class GhostSpawner : public Component {
public:
    std::vector<Ref<SceneObject>> SpawnPoints;
    Ref<ParticleSystem> Ghost;
    float SpawnDelay = 10;

private:
    void FirstFrame() override { StartRoutine(Haunt()); }
    void Disabled() override { StopAllRoutines(); }
    Routine Haunt();
};

/// The mirror wall that the actors break through.
class MirrorActorWall : public Component {
public:
    std::vector<Ref<MeshRenderer>> MeshRenderers;
    Ref<SceneObject> LeftDoor;
    Ref<SceneObject> RightDoor;
    float TargetBlendShapeValue = 1;
    float DefaultBlendShapeValue = 0;
    float TweenTime = 0.5f;
    float TargetRotation = 60;

    void Open() { Swing(DefaultBlendShapeValue, TargetBlendShapeValue, TargetRotation); }
    void Close() { Swing(TargetBlendShapeValue, DefaultBlendShapeValue, 0); }

private:
    void Swing(float fromWeight, float toWeight, float angle);
};

/// A column of cubes that light up one by one, with a lamp that throbs when all are lit.
class ScaryMeter : public Component {
public:
    /// The lit and the unlit cube of each step.
    std::vector<Ref<SceneObject>> ActiveCubes;
    std::vector<Ref<SceneObject>> InactiveCubes;
    Ref<SceneObject> LampEnabled;
    Ref<SceneObject> LampDisabled;
    Ref<SceneObject> MaxParticle;
    float MaxScale = 1.5f;
    float ScaleShakeDuration = 0.3f;

    float CurrentProgress() const { return _currentProgress; }
    void SetProgress(float progress);

private:
    void SetLampLit(bool isLit);

    float _currentProgress = 0;
    std::size_t _currentIndex = 0;
};

}  // namespace Gameplay
