/*
 * Places the virtual cameras, then moves each rig towards the one that wins by priority. Losers
 * are tracked as well, so a camera that wins later is already in its place. A rig remembers its
 * last winner to notice a change.
 */
#include "engine/rendering/virtual_camera.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/ease.h"

namespace Engine {

void VirtualCamera::Track() {
    if (Follow) {
        const Vec3 target = Follow->Position() + Offset;
        // The exponential makes the lag independent of the frame rate: with `Damping` 0.5, a step
        // of 0.1 seconds covers about 0.18 of the remaining way.
        const float share = Damping > 0 ? 1 - std::exp(-Time::Delta() / Damping) : 1;
        _framed = Lerp(_framed.value_or(target), target, share);
    }
    if (_framed) Object().SetPosition(*_framed - Object().Forward() * Distance);
}

void CameraRig::UpdateAll() {
    const VirtualCamera* winner = nullptr;
    VirtualCamera::ForEach([&](VirtualCamera& camera) {
        camera.Track();
        if (!winner || camera.Priority >= winner->Priority) winner = &camera;
    });
    if (winner) ForEach([&](CameraRig& rig) { rig.Update(*winner); });
}

void CameraRig::Update(const VirtualCamera& winner) {
    // Serial 0 means no winner yet; the first is then adopted without a blend, as `_blendShare`
    // starts at 1. Later blends start from the current pose, even halfway through another.
    if (_winner.Serial() != 0 && _winner.Serial() != winner.Life().Serial()) {
        _blendPosition = Object().Position();
        _blendRotation = Object().Rotation();
        _blendShare = 0;
    }
    _winner = winner.Life();
    _blendShare = Clamp01(_blendShare + Time::Delta() / BlendSeconds);
    const float share = Evaluate(Ease::InOutSine, _blendShare);
    Object().SetPosition(Lerp(_blendPosition, winner.Object().Position(), share));
    Object().SetRotation(Lerp(_blendRotation, winner.Object().Rotation(), share));
}

}  // namespace Engine
