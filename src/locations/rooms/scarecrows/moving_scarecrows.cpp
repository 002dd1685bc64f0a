/*
 * Plays scares that morph, move, shake or spin a part of an exhibit, and bring it back when the
 * viewing ends. Before a new tween starts on a part, the old ones are usually killed, because a
 * scare or its end can arrive while the last movement still runs. The resting pose is remembered
 * up front, so that an interrupted movement cannot become the new rest.
 */
#include "locations/rooms/scarecrows/moving_scarecrows.h"

#include "engine/core/time.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"

namespace Gameplay {
namespace {

constexpr float ShakeResetTime = 1;
/// Of its full speed, at which the skull stops spinning.
constexpr float SkullSettlingShare = 0.4f;

void Send(SceneObject& part, const Vec3& localPosition, float duration) {
    Tweens::Kill(part);
    Tweens::LocalMove(part, localPosition, duration);
}

void Send(SceneObject& part, const SceneObject& point, float duration) {
    // A sibling's local position already is in the part's space. Going through world space instead
    // would lose it while the parent is scaled to nothing.
    const bool isSibling = point.Parent() == part.Parent();
    Send(part, isSibling ? point.LocalPosition() : part.Parent()->ToLocal(point.Position()), duration);
}

}  // namespace

void BlendShapeScarecrow::Scare() {
    _isMorphed = true;
    Morph(DefaultBlendShapeValue, TargetBlendShapeValue);
}

void BlendShapeScarecrow::Calm() {
    // A room ends the viewing of all its exhibits at once; those that scared nobody must not flash their other shape.
    if (std::exchange(_isMorphed, false)) Morph(TargetBlendShapeValue, DefaultBlendShapeValue);
}

void BlendShapeScarecrow::Morph(float from, float to) {
    for (const auto& renderer : MeshRenderers) {
        Tweens::Kill(*renderer);
        renderer->BlendWeight = from;
        Tweens::Field(*renderer, renderer->BlendWeight, to, TweenTime);
    }
}

void MoveToScarecrow::Created() {
    // The base call subscribes to the exhibit's events; without it neither Scare nor Calm would
    // run.
    ExhibitScarecrow::Created();
    _startPosition = MoveTarget->LocalPosition();
}

void MoveToScarecrow::Scare() {
    Send(*MoveTarget, *EndPosTransform, MoveDuration);
}

void MoveToScarecrow::Calm() {
    Send(*MoveTarget, _startPosition, MoveDuration);
}

void ShakeScarecrow::Created() {
    ExhibitScarecrow::Created();
    _startPosition = ShakeTarget->LocalPosition();
    _startRotation = ShakeTarget->LocalRotation();
}

void ShakeScarecrow::TestShake() {
    const Shake shake{Duration, Strength, Vibrato, Randomness, FadeOut};
    Tweens::Kill(*ShakeTarget);
    if (IsShakePos) Tweens::ShakePosition(*ShakeTarget, shake);
    if (IsShakeRotate) Tweens::ShakeRotation(*ShakeTarget, shake);
    if (IsShakeScale) Tweens::ShakeScale(*ShakeTarget, shake);
}

void ShakeScarecrow::StopShake() {
    Tweens::Kill(*ShakeTarget);
    // The killed shake may have left the part anywhere, so each shaken property is led back to its
    // rest.
    if (IsShakePos) Tweens::LocalMove(*ShakeTarget, _startPosition, ShakeResetTime);
    if (IsShakeRotate) Tweens::LocalRotate(*ShakeTarget, _startRotation, ShakeResetTime);
    if (IsShakeScale) Tweens::Scale(*ShakeTarget, 1, ShakeResetTime);
}

void SkullScarecrow::FirstFrame() {
    _startRotation = Skull->LocalRotation();
}

void SkullScarecrow::Frame() {
    // Scaled by the frame time, so the spin does not depend on the frame rate: 400 degrees per
    // second over a frame of 0.02 seconds is a turn of 8 degrees.
    if (_isSpinning) Skull->SetRotation(AngleAxis(_speed * Time::Delta(), Axes::Up) * Skull->Rotation());
}

void SkullScarecrow::Scare() {
    Particle->SetActive(true);
    _isSpinning = true;
    Send(*Skull, *ScarePoint, TransitionDuration);
    ChangeSpeed(RotationSpeed);
}

void SkullScarecrow::Calm() {
    Send(*Skull, *StartPoint, TransitionDuration);
    // With the default speed the skull slows to 0.4 * 400 = 160 degrees per second while it flies
    // back, and only then turns to its resting rotation.
    ChangeSpeed(SkullSettlingShare * RotationSpeed).OnComplete({this, &SkullScarecrow::Settle});
}

Tween SkullScarecrow::ChangeSpeed(float speed) {
    // A new scare during the flight back also drops the slowdown that would have led to Settle,
    // which would stop the spin and hide the effect.
    _speedChange.Kill();
    _speedChange = Tweens::Value(*this, _speed, speed, TransitionDuration, [this](float value) { _speed = value; });
    return _speedChange;
}

void SkullScarecrow::Settle() {
    _isSpinning = false;
    Tweens::LocalRotate(*Skull, _startRotation, TransitionDuration);
    Particle->SetActive(false);
}

}  // namespace Gameplay
