#pragma once

#include <deque>

#include "foundation/singleton.h"

namespace Gameplay {

struct ShowTargetData {
    Ref<SceneObject> TargetTransform;
    float ShowTime;
    float Delay;
    float Distance;
    /// The showing starts from the main camera's rotation.
    bool SaveRotation;
    Action<> OnComplete;
};

/// Takes the camera to one thing after another for a while. A showing whose target is destroyed, or whose location
/// is left, ends early and still completes.
class CameraShowTarget : public Singleton<CameraShowTarget> {
public:
    /// Its root has a `VirtualCamera`.
    Template CameraPrefab;

    /// A distance of 0 means the template's.
    void AddTargetForShowDelayed(SceneObject& target, float showTime, float delay, float distance = 0,
                                 bool saveRotation = false, Action<> onComplete = {});
    void AddTargetForShow(SceneObject& target, float showTime, Action<> onComplete = {});
    void AddTargetForShowWithRotation(SceneObject& target, float showTime, float distance, Action<> onComplete = {});
    bool IsShowing() const { return _isShowing; }

private:
    void Created() override;
    Routine ShowAll();
    VirtualCamera& RaiseCamera(const ShowTargetData& showing);

    std::deque<ShowTargetData> _targetsData;
    RoutineHandle _showRoutine;
    bool _isShowing = false;
};

}  // namespace Gameplay
