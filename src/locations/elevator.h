#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "foundation/namespaces.h"

namespace Gameplay {

class ElevatorDoor {
public:
    float OpenCloseDuration = 0.4f;
    /// Its blend shape shuts the door.
    Ref<MeshRenderer> ElevatorMesh;
    Ref<Collider> DoorCollider;
    float Duration = 0.25f;
    /// A barrier, a sign: they shrink away when the door opens.
    std::vector<Ref<SceneObject>> ScaleDownObjects;
    std::vector<Ref<SceneObject>> Particles;

    void OpenElevator();
    void CloseElevator();

private:
    void BlendShapeMoveTo(float target, float duration);

    Tween _tweener;
};

/// Stands for the way to another location, and opens once that is bought.
class Elevator : public Component {
public:
    std::string LocationId;
    ElevatorDoor Door;

private:
    void FirstFrame() override;
    void OnBuy(bool isBought, bool wasBought);
};

}  // namespace Gameplay
