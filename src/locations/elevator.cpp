/*
 * Opens an elevator door once the location it leads to is bought. On the first frame the elevator
 * either opens at once for an earlier purchase or subscribes to the coming one, and both ways end
 * in the same handler. The door moves its blend shape, collider and surrounding objects together.
 */
#include "locations/elevator.h"

#include "engine/physics/collider.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/tweens/tweens.h"
#include "foundation/data/player_saves.h"
#include "foundation/helpers/extensions.h"
#include "locations/location_loader.h"
#include "services/analytics/my_analytics_manager.h"

namespace Gameplay {

void ElevatorDoor::OpenElevator() {
    BlendShapeMoveTo(0, OpenCloseDuration);
    DoorCollider->SetEnabled(false);
    for (SceneObject* object : ScaleDownObjects) {
        if (object) Tweens::Scale(*object, 0, Duration);
    }
    SetAllActive(Particles, true);
}

void ElevatorDoor::CloseElevator() {
    BlendShapeMoveTo(MeshRenderer::FullBlendWeight, OpenCloseDuration);
    DoorCollider->SetEnabled(true);
    for (SceneObject* object : ScaleDownObjects) {
        // Set at once rather than tweened, and to 1 whatever the scale was before, so these
        // objects need to be laid out at scale 1.
        if (object) object->SetLocalScale(1);
    }
}

void ElevatorDoor::BlendShapeMoveTo(float target, float duration) {
    // Without this, a door reversed halfway would have two tweens writing the same blend weight.
    _tweener.Kill();
    _tweener = Tweens::Field(*ElevatorMesh, ElevatorMesh->BlendWeight, target, duration);
}

void Elevator::FirstFrame() {
    BaseData* destination = Id(LocationId).Data();
    // With no data for the id, the door stays as the scene has it.
    if (!destination) return;
    if (destination->CountsAsBought()) return OnBuy(true, true);
    destination->IsBought.Subscribe(this, &Elevator::OnBuy);
}

void Elevator::OnBuy(bool isBought, bool /*wasBought*/) {
    if (!isBought) return;
    Door.OpenElevator();
    if (LocationLoader::CurrentLocation() == "Location2") MyAnalyticsManager::FunnelEvent("33:Location3");
}

}  // namespace Gameplay
