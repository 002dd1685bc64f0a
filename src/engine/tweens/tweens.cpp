/*
 * Builds the ready-made tweens for moving, turning, scaling, shaking and counting. They all come
 * down to `Custom` with a start function, which reads the start value when the delay is over and
 * returns the function that applies each share of the way. That is why reads of the object's state
 * belong inside the start function and not in the outer call.
 */
#include "engine/tweens/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace Engine::Tweens {
namespace {

// A tween never plays once its target is gone, so the lambdas here may hold the object by reference.

template <class Get, class Set>
Tween TweenVector(SceneObject& object, Get get, Set set, const Vec3& to, float duration) {
    return Custom(object, duration, [&object, get, set, to] {
        const Vec3 from = (object.*get)();
        // The share is not clamped, so an ease that overshoots carries the value past its goal:
        // from 2 to 6, a share of 1.1 gives 6.4.
        return Motion{[&object, set, from, to](float share) { (object.*set)(from * (1 - share) + to * share); },
                      Distance(from, to)};
    });
}

template <class Get, class Set>
Motion Turn(SceneObject& object, Get get, Set set, const Quat& to) {
    // Reads the start rotation at once, so this has to be called from a start function. `Length`
    // keeps its default of 1, whatever the angle.
    return {
        [&object, set, from = (object.*get)(), to](float share) { (object.*set)(SlerpUnclamped(from, to, share)); }};
}

Tween LocalMoveAlong(SceneObject& object, int axis, float to, float duration) {
    const auto set = [&object, axis](float value) {
        // Reads the position anew each time and changes one axis, so tweens on the other axes can
        // run alongside.
        Vec3 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    };
    return To(
        object, [&object, axis] { return object.LocalPosition()[axis]; }, set, to, duration);
}

/// Where each swing of a shake ends, from rest to rest.
std::vector<Vec3> Swings(const Shake& shake) {
    // At least two swings, so that one point lies between the two resting ends. A vibrato of 10
    // over 0.5 seconds gives 5 swings and 6 points; the first and last are never written.
    const int count = std::max(2, RoundToInt(static_cast<float>(shake.Vibrato) * shake.Duration));
    std::vector<Vec3> swings(count + 1);
    float heading = Random().Range(0.f, 360.f);
    for (int i = 1; i < count; ++i) {
        // Half a turn sends the swing back the way it came, and the random part makes it stray
        // from that line.
        heading += 180 + Random().Range(-shake.Randomness, shake.Randomness);
        const float tilt = Random().Range(-shake.Randomness, shake.Randomness);
        // With 5 swings the four points between the ends get 1, 0.8, 0.6 and 0.4 of the strength.
        const float left = shake.FadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
        swings[i] = Euler(0, tilt, heading) * Axes::Right * shake.Strength * left;
    }
    return swings;
}

/// `capture` reads the resting pose and returns the function that offsets it.
template <class Capture>
Tween ShakeBy(SceneObject& object, const Shake& shake, Capture capture) {
    const auto start = [shake, capture] {
        // The swings are drawn and the pose is read once, at the start, so every loop of the tween
        // repeats the same shake.
        return Motion{[swings = Swings(shake), offset = capture()](float share) {
            // With 5 swings, a share of 0.5 gives place 2.5, which is halfway from point 2 to
            // point 3. The clamp keeps an overshooting ease from reaching outside the points.
            const float place = Clamp01(share) * static_cast<float>(swings.size() - 1);
            // At a share of 1 the place is 5, but the swing stays 4, so that `swing + 1` is still
            // the last point.
            const std::size_t swing = std::min(static_cast<std::size_t>(place), swings.size() - 2);
            offset(
                Lerp(swings[swing], swings[swing + 1], Evaluate(Ease::InOutSine, place - static_cast<float>(swing))));
        }};
    };
    // Each swing is eased by itself; the default out-quad on top would crowd the swings towards
    // the beginning.
    return Custom(object, shake.Duration, start).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(SceneObject& object, const Vec3& position, float duration) {
    return TweenVector(object, &SceneObject::Position, &SceneObject::SetPosition, position, duration);
}

Tween LocalMove(SceneObject& object, const Vec3& position, float duration) {
    return TweenVector(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, duration);
}

Tween LocalMoveX(SceneObject& object, float x, float duration) {
    return LocalMoveAlong(object, 0, x, duration);
}

Tween LocalMoveY(SceneObject& object, float y, float duration) {
    return LocalMoveAlong(object, 1, y, duration);
}

Tween Rotate(SceneObject& object, const Quat& rotation, float duration) {
    return Custom(object, duration, [&object, rotation] {
        return Turn(object, &SceneObject::Rotation, &SceneObject::SetRotation, rotation);
    });
}

Tween LocalRotate(SceneObject& object, const Quat& rotation, float duration) {
    return Custom(object, duration, [&object, rotation] {
        return Turn(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, rotation);
    });
}

Tween LookAt(SceneObject& object, const Vec3& point, float duration) {
    return Custom(object, duration, [&object, point] {
        // The direction is worked out once, at the start, so the turn does not follow an object
        // that moves meanwhile.
        return Turn(object, &SceneObject::Rotation, &SceneObject::SetRotation, LookRotation(point - object.Position()));
    });
}

Tween Scale(SceneObject& object, const Vec3& scale, float duration) {
    // The written-out pointer type selects the `Vec3` form of the setter, which deducing `Set`
    // from an overloaded name could not do.
    SceneObject& (SceneObject::*set)(const Vec3&) = &SceneObject::SetLocalScale;
    return TweenVector(object, &SceneObject::LocalScale, set, scale, duration);
}

Tween Scale(SceneObject& object, float scale, float duration) {
    return Scale(object, Vec3(scale), duration);
}

Tween ShakePosition(SceneObject& object, const Shake& shake) {
    return ShakeBy(object, shake, [&object] {
        // Offsets count from the stored rest and not from the last frame, so they do not add up,
        // and the final zero offset restores the pose.
        return [&object, rest = object.LocalPosition()](const Vec3& by) { object.SetLocalPosition(rest + by); };
    });
}

Tween ShakeRotation(SceneObject& object, const Shake& shake) {
    return ShakeBy(object, shake, [&object] {
        // Multiplying on the right turns the object about its own resting axes.
        return [&object, rest = object.LocalRotation()](const Vec3& by) { object.SetLocalRotation(rest * Euler(by)); };
    });
}

Tween ShakeScale(SceneObject& object, const Shake& shake) {
    return ShakeBy(object, shake, [&object] {
        return [&object, rest = object.LocalScale()](const Vec3& by) { object.SetLocalScale(rest + by); };
    });
}

Tween Value(const Tracked& target, float from, float to, float duration, std::function<void(float)> set) {
    return To(
        target, [from] { return from; }, std::move(set), to, duration);
}

Tween To(const Tracked& target, std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return Custom(target, duration, [get = std::move(get), set = std::move(set), to] {
        const float from = get();
        // The length is the distance without its sign, so a speed also works for falling numbers:
        // from 10 to 3 at 2 per second takes 3.5 seconds.
        return Motion{[set, from, to](float share) { set(std::lerp(from, to, share)); }, std::abs(to - from)};
    });
}

Tween Field(const Tracked& target, float& field, float to, float duration) {
    // The field is held by reference, so it must live as long as `target` does.
    return To(
        target, [&field] { return field; }, [&field](float value) { field = value; }, to, duration);
}

Tween Timer(const Tracked& target, float duration, Action<> action) {
    // The action takes the tween's one completion slot, so calling `OnComplete` on the result
    // replaces it.
    return Custom(target, duration, nullptr).OnComplete(std::move(action));
}

}  // namespace Engine::Tweens
