#pragma once

#include "engine/core/math.h"
#include "engine/fwd.h"
#include "engine/tweens/tween.h"
#include "foundation/namespaces.h"

namespace Utils {

/// Scales to `peak` and then to 1. The sequence's target is the object.
Tween Pulse(SceneObject& object, float peak, float upSeconds, float downSeconds, Ease upEase = Ease::OutQuad);
/// From nothing to the scale that the object has now.
Tween GrowIn(SceneObject& object, float duration);
/// Shrinks to nothing, and then switches the object off.
Tween ShrinkAway(SceneObject& object, float duration);

}  // namespace Utils
