/*
 * Builds short scale animations on an object and returns the tween, so that the caller can go on
 * chaining it.
 */
#include "foundation/helpers/tween_shortcuts.h"

#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"

namespace Utils {

Tween Pulse(SceneObject& object, float peak, float upSeconds, float downSeconds, Ease upEase) {
    return Tweens::NewSequence(object)
        .Append(Tweens::Scale(object, peak, upSeconds).SetEase(upEase))
        .Append(Tweens::Scale(object, 1, downSeconds));
}

Tween GrowIn(SceneObject& object, float duration) {
    // Read before the next line zeroes it. A call in mid-growth would take the half-grown scale as
    // the goal.
    const Vec3 scale = object.LocalScale();
    return Tweens::Scale(object.SetLocalScale(0), scale, duration);
}

Tween ShrinkAway(SceneObject& object, float duration) {
    return Tweens::Scale(object, 0, duration).OnComplete({&object, [&object] { object.SetActive(false); }});
}

}  // namespace Utils
