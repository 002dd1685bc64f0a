#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/fwd.h"
#include "engine/tweens/tween.h"

namespace Engine {

struct Shake {
    float Duration = 1;
    /// World units, degrees or scale, by what is shaken.
    float Strength = 1;
    /// Swings per second.
    int Vibrato = 10;
    /// How many degrees a swing may stray from going straight back.
    float Randomness = 90;
    bool FadeOut = true;
};

/// Makes tweens, which play from this frame's tween phase on. The first argument is the target: the tween ends with
/// it, and `Kill` finds the tween by it. Durations are seconds of game time.
namespace Tweens {

Tween Move(SceneObject& object, const Vec3& position, float duration);
Tween LocalMove(SceneObject& object, const Vec3& position, float duration);
Tween LocalMoveX(SceneObject& object, float x, float duration);
Tween LocalMoveY(SceneObject& object, float y, float duration);
/// Rotations take the shorter way round.
Tween Rotate(SceneObject& object, const Quat& rotation, float duration);
Tween LocalRotate(SceneObject& object, const Quat& rotation, float duration);
Tween LookAt(SceneObject& object, const Vec3& point, float duration);
Tween Scale(SceneObject& object, const Vec3& scale, float duration);
Tween Scale(SceneObject& object, float scale, float duration);
Tween ShakePosition(SceneObject& object, const Shake& shake);
Tween ShakeRotation(SceneObject& object, const Shake& shake);
Tween ShakeScale(SceneObject& object, const Shake& shake);

/// Hands `set` the numbers from `from` to `to`.
Tween Value(const Tracked& target, float from, float to, float duration, std::function<void(float)> set);
/// The same from whatever `get` gives when the tween starts.
Tween To(const Tracked& target, std::function<float()> get, std::function<void(float)> set, float to, float duration);
/// The same for a number that is part of `target`.
Tween Field(const Tracked& target, float& field, float to, float duration);
/// Changes nothing, and completes with `action`.
Tween Timer(const Tracked& target, float duration, Action<> action);
Sequence NewSequence(const Tracked& target);

/// What a tween does once it has started: `Apply` takes the eased progress, and `Length` serves speed-based tweens.
struct Motion {
    std::function<void(float progress)> Apply;
    float Length = 1;
};
/// The general form: `start` reads the start values when the delay is over.
Tween Custom(const Tracked& target, float duration, std::function<Motion()> start);

void Kill(const Tracked& target);
bool IsTweening(const Tracked& target);

/// For the frame loop.
void Update();

}  // namespace Tweens
}  // namespace Engine
