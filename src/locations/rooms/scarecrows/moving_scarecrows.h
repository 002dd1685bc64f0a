#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/tweens/tween.h"
#include "locations/rooms/scarecrows/exhibit_scarecrow.h"

// The scares that tween a part of the exhibit. They remember and move it in its parent's space: an exhibit is created
// while its room is still scaled to nothing, when all of its world positions are one point.
namespace Gameplay {

class BlendShapeScarecrow : public ExhibitScarecrow {
public:
    std::vector<Ref<MeshRenderer>> MeshRenderers;
    float TargetBlendShapeValue = 1;
    float DefaultBlendShapeValue = 0;
    float TweenTime = 0.5f;

private:
    void Scare() override;
    void Calm() override;
    void Morph(float from, float to);

    bool _isMorphed = false;
};

class MoveToScarecrow : public ExhibitScarecrow {
public:
    Ref<SceneObject> MoveTarget;
    Ref<SceneObject> EndPosTransform;
    float MoveDuration = 0.25f;

private:
    void Created() override;
    void Scare() override;
    void Calm() override;

    Vec3 _startPosition;
};

class ShakeScarecrow : public ExhibitScarecrow {
public:
    Ref<SceneObject> ShakeTarget;
    bool IsShakePos = false;
    bool IsShakeRotate = true;
    bool IsShakeScale = false;
    float Duration = 10;
    float Strength = 7;
    int Vibrato = 10;
    float Randomness = 90;
    bool FadeOut = false;

    /// The shake and its end without a visitor.
    void TestShake();
    void StopShake();

private:
    void Created() override;
    void Scare() override { TestShake(); }
    void Calm() override { StopShake(); }

    Vec3 _startPosition;
    Quat _startRotation;
};

/// Flies at the visitor, spinning.
class SkullScarecrow : public ExhibitScarecrow {
public:
    Ref<SceneObject> Particle;
    /// Degrees per second.
    float RotationSpeed = 400;
    float TransitionDuration = 0.3f;
    Ref<SceneObject> Skull;
    Ref<SceneObject> StartPoint;
    Ref<SceneObject> ScarePoint;

private:
    void FirstFrame() override;
    void Frame() override;
    void Scare() override;
    void Calm() override;
    Tween ChangeSpeed(float speed);
    void Settle();

    bool _isSpinning = false;
    float _speed = 0;
    Quat _startRotation;
    Tween _speedChange;
};

}  // namespace Gameplay
