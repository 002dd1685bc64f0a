/*
 * Shows a spot in the world on a small image through a temporary camera. Show waits, sets up the
 * camera and grows the image; HideTV cancels a pending Show, shrinks the image and then removes
 * the camera.
 */
#include "locations/activities/activity_camera_tv.h"

#include "engine/tweens/tweens.h"
#include "locations/location_loader.h"

namespace Gameplay {

void ActivityCameraTV::FirstFrame() {
    // Read before HideTV starts to shrink the image.
    _defaultTVScale = TvImage->LocalScale();
    LocationLoader::OnLocationLoad->Add(this, &ActivityCameraTV::HideTV);
    HideTV();
}

Routine ActivityCameraTV::Show(Ref<SceneObject> point) {
    co_await Seconds(SpawnDelay);
    // The point may have been destroyed during the wait.
    if (!point) co_return;
    RemoveCamera();
    // With the default height and distance of 3, the camera looks down at 45 degrees.
    _currentCamera = CameraActivityShower.Instantiate(point->Position() + Vec3(0, LookingHeight, -LookingDistance));
    _currentCamera->LookAt(point->Position());
    TvImage->SetLocalScale(0).SetActive(true);
    Tweens::Scale(*TvImage, _defaultTVScale, 0.5f);
}

void ActivityCameraTV::HideTV() {
    const auto putAway = [this] {
        TvImage->SetActive(false);
        RemoveCamera();
    };
    _spawnRoutine.Stop();
    Tweens::Kill(*TvImage);
    Tweens::Scale(*TvImage, 0, 0.2f).OnComplete({this, putAway});
}

void ActivityCameraTV::RemoveCamera() {
    if (_currentCamera) _currentCamera->DestroyImmediate();
}

}  // namespace Gameplay
