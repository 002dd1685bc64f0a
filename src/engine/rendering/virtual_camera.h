#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/listed.h"

namespace Engine {

/// A wish for where the main camera should be: looking along its object's rotation, with a target in the middle.
class VirtualCamera : public Listed<VirtualCamera> {
public:
    /// When it is gone, the camera stays on the place where it was.
    Ref<SceneObject> Follow;
    /// From the target to the point that is framed.
    Vec3 Offset;
    float Distance = 10;
    /// Roughly the seconds that it lags behind its target.
    float Damping = 0;
    /// The highest wins, and among equals the one enabled last.
    int Priority = 0;

private:
    friend class CameraRig;

    void Track();

    std::optional<Vec3> _framed;
};

/// Moves its object, the main camera, to the winning virtual camera, and blends when another one wins.
class CameraRig : public Listed<CameraRig> {
public:
    /// For the frame loop.
    static void UpdateAll();

    float BlendSeconds = 0.5f;

private:
    void Update(const VirtualCamera& winner);

    Lifetime _winner;
    Vec3 _blendPosition;
    Quat _blendRotation;
    float _blendShare = 1;
};

}  // namespace Engine
