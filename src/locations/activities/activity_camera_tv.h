#pragma once

#include "foundation/singleton.h"

namespace Gameplay {

/// A small live picture of the running mishap.
class ActivityCameraTV : public Singleton<ActivityCameraTV> {
public:
    /// A camera that draws into the TV image's texture.
    Template CameraActivityShower;
    Ref<SceneObject> TvImage;
    float SpawnDelay = 3;
    float LookingHeight = 3;
    float LookingDistance = 3;

    /// Replaces an earlier request.
    void ShowPointOnTV(SceneObject& point) { RestartRoutine(_spawnRoutine, Show(point)); }
    void HideTV();

private:
    void FirstFrame() override;
    Routine Show(Ref<SceneObject> point);
    void RemoveCamera();

    Ref<SceneObject> _currentCamera;
    RoutineHandle _spawnRoutine;
    Vec3 _defaultTVScale{1};
};

}  // namespace Gameplay
