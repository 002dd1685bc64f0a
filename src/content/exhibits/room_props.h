#pragma once

#include "engine/core/math.h"
#include "engine/fwd.h"
#include "foundation/namespaces.h"

namespace Gameplay {
class MirrorActorWall;
class PresentGiver;
class Puddle;
class ShootingAssistant;
}  // namespace Gameplay

// The furnishings that only some rooms have. `room` is inactive, and its origin is the middle of the door.
namespace Content {

Puddle& AddPuddle(SceneObject& room);

/// A gate of two mirrors in front of the stand at `position`, where the actor waits.
MirrorActorWall& AddActorWall(SceneObject& room, const Vec3& position);

struct ShootingGallery {
    SceneObject& ShootingPoints;
    SceneObject& PresentPoint;
    /// Still has to be told the room's upgrades.
    PresentGiver& Giver;
    ShootingAssistant& Assistant;
};

/// The counter with three guns, and the prize table in place of the room's last stand.
ShootingGallery AddShootingGallery(SceneObject& room);

}  // namespace Content
