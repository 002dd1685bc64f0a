#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/namespaces.h"

namespace UI {

/// A pooled picture that flies across the screen. Its own object goes in a straight line, and a child bulges to one
/// side of it.
class FlyingParticle : public Component {
public:
    Ref<SceneObject> JumpTransform;
    float MoveTime = 0.6f;
    float MinJumpPower = 30;
    float MaxJumpPower = 120;
    /// Shares of the flight.
    float TimeScaleUp = 0.2f;
    float TimeScaleDown = 0.2f;

protected:
    void Launch(const Vec3& start, const Vec3& end, bool enableScaleChange);
    void Release();
};

}  // namespace UI
