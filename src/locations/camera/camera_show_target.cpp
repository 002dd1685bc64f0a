/*
 * Works through a queue of targets, raising a temporary virtual camera for each. Adding a target
 * starts the routine unless a showing is under way, in which case the running loop reaches the new
 * entry by itself. An entry stays at the front until its showing has completed, and an emptied
 * target reference cuts it short.
 */
#include "locations/camera/camera_show_target.h"

#include "engine/core/time.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/virtual_camera.h"
#include "foundation/helpers/helper.h"
#include "locations/location_loader.h"

namespace Gameplay {

void CameraShowTarget::Created() {
    Singleton::Created();
    // A visitor goes back to the pool instead of being destroyed, and would hold the camera on an empty spot.
    LocationLoader::OnLocationDestroy->Add(this, [this] {
        // Only the targets are cleared and the entries stay queued, so ShowAll still runs through
        // them and calls each OnComplete.
        for (ShowTargetData& showing : _targetsData) showing.TargetTransform = nullptr;
    });
}

void CameraShowTarget::AddTargetForShowDelayed(SceneObject& target, float showTime, float delay, float distance,
                                               bool saveRotation, Action<> onComplete) {
    _targetsData.push_back({target, showTime, delay, distance, saveRotation, std::move(onComplete)});
    if (!_isShowing) RestartRoutine(_showRoutine, ShowAll());
}

void CameraShowTarget::AddTargetForShow(SceneObject& target, float showTime, Action<> onComplete) {
    AddTargetForShowDelayed(target, showTime, 0, 0, false, std::move(onComplete));
}

void CameraShowTarget::AddTargetForShowWithRotation(SceneObject& target, float showTime, float distance,
                                                    Action<> onComplete) {
    AddTargetForShowDelayed(target, showTime, 0, distance, true, std::move(onComplete));
}

Routine CameraShowTarget::ShowAll() {
    for (; !_targetsData.empty(); _targetsData.pop_front()) {
        // The reference stays valid across the waits: adding to the back of a deque does not move
        // its elements, and this entry is popped only after its turn.
        const ShowTargetData& showing = _targetsData.front();
        co_await Seconds(showing.TargetTransform ? showing.Delay : 0);
        _isShowing = true;
        const Ref camera = RaiseCamera(showing);
        for (const double end = Time::Now() + showing.ShowTime; showing.TargetTransform && Time::Now() < end;)
            co_await NextFrame();
        // Runs while the entry is still queued and `_isShowing` is set, so a callback that adds a
        // target extends this loop instead of restarting it.
        showing.OnComplete();
        if (camera) camera->SetEnabled(false);
    }
    _isShowing = false;
}

VirtualCamera& CameraShowTarget::RaiseCamera(const ShowTargetData& showing) {
    SceneObject& object = CameraPrefab.Instantiate(&Object());
    VirtualCamera& camera = *object.Get<VirtualCamera>();
    if (showing.Distance != 0) camera.Distance = showing.Distance;
    if (showing.SaveRotation) object.SetRotation(Helper::Camera()->Object().Rotation());
    camera.Follow = showing.TargetTransform;
    // Twice the show time leaves the object alive for a while after it is switched off: shown for
    // 3 seconds, it is disabled at 3 and destroyed at 6. ShowAll checks its reference in case the
    // object has gone first.
    After(Seconds(2 * showing.ShowTime), {&object, &SceneObject::Destroy});
    return camera;
}

}  // namespace Gameplay
