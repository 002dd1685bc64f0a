/*
 * Drives the movable and glowing parts of a room: doors, a darkening fog, an opening effect, a
 * wandering ghost, a mirror wall and a scare meter. Most of the changes are tweens. The fog and
 * the meter can be told to change again while one still runs, so they kill the old tween first.
 */
#include "locations/rooms/room_props.h"

#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "foundation/helpers/tween_shortcuts.h"
#include "locations/rooms/room_component_holders.h"
#include "locations/rooms/room_model.h"

namespace Gameplay {
namespace {

constexpr const char* IntensityName = "_Intensity";

}  // namespace

void PhysicalDoor::SetKinematic(bool value) {
    Rigidbody->SetKinematic(value);
}

void RoomBlackout::FirstFrame() {
    Renderer->SetEnabled(true);
    Renderer->Look.SetFloat(IntensityName, 0);
}

void RoomBlackout::Enable(bool value) {
    // Two fades would write the same intensity. The new one starts from the value that the old one
    // had reached, so a reversal does not jump.
    _fogEnabling.Kill();
    if (value) Renderer->SetEnabled(true);
    Material& fog = Renderer->Look;
    _fogEnabling = Tweens::Value(*Renderer, fog.GetFloat(IntensityName), value ? Intensity : 0, EnableTime,
                                 [&fog](float intensity) { fog.SetFloat(IntensityName, intensity); });
}

void SuperRoomExpansion::Created() {
    ScaringRoomComponentsHolder->RoomModel->OnOpenRoom.Add(this, [this] {
        if (OpenParticle) OpenParticle->SetActive(true);
    });
}

Routine GhostSpawner::Haunt() {
    // The index wraps: with three points, the fourth showing is back at point 0. With no points
    // the routine ends at once.
    for (std::size_t next = 0; !SpawnPoints.empty(); ++next) {
        Ghost->Object().SetPosition(SpawnPoints[next % SpawnPoints.size()]->Position());
        Ghost->Play();
        co_await Seconds(SpawnDelay);
    }
}

void MirrorActorWall::Swing(float fromWeight, float toWeight, float angle) {
    for (MeshRenderer* renderer : MeshRenderers) {
        renderer->BlendWeight = fromWeight;
        Tweens::Field(*renderer, renderer->BlendWeight, toWeight, TweenTime);
    }
    Tweens::LocalRotate(*LeftDoor, Euler(0, -angle, 0), TweenTime);
    Tweens::LocalRotate(*RightDoor, Euler(0, angle, 0), TweenTime);
}

void ScaryMeter::SetProgress(float progress) {
    _currentProgress = Clamp01(progress);
    const float steps = _currentProgress * static_cast<float>(ActiveCubes.size());
    // Rounds up, except that less than half a cube counts as none. With five cubes, a progress of
    // 0.08 gives 0.4 and lights none, 0.12 gives 0.6 and lights one, and 0.5 gives 2.5 and lights
    // three.
    const auto step = static_cast<std::size_t>(steps < 0.5f ? 0 : std::ceil(steps));
    const std::size_t previous = std::exchange(_currentIndex, step);
    if (step == previous) return;

    for (std::size_t i = 0; i < ActiveCubes.size(); ++i) {
        Tweens::Kill(*ActiveCubes[i]);
        // A killed pulse may have left the cube enlarged.
        ActiveCubes[i]->SetLocalScale(1).SetActive(i < step);
        InactiveCubes[i]->SetActive(i >= step);
    }
    SetLampLit(step == ActiveCubes.size());
    // A step above the previous one is at least 1, so the index is valid.
    if (step > previous) Pulse(*ActiveCubes[step - 1], MaxScale, ScaleShakeDuration / 2, ScaleShakeDuration / 2);
}

void ScaryMeter::SetLampLit(bool isLit) {
    MaxParticle->SetActive(isLit);
    LampEnabled->SetActive(isLit);
    LampDisabled->SetActive(!isLit);
    Tweens::Kill(*LampEnabled);
    if (isLit) {
        Tweens::Scale(LampEnabled->SetLocalScale(1), MaxScale, ScaleShakeDuration / 2)
            .SetLoops(LoopForever, LoopType::Yoyo);
    } else {
        Tweens::Scale(*LampEnabled, 1, ScaleShakeDuration / 2);
    }
}

}  // namespace Gameplay
