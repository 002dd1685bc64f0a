/*
 * Raises both events for a contact that passes the layer and tag filters.
 */
#include "foundation/colliders/physics_relays.h"

namespace Gameplay {

void BasePhysicsInteract::PhysicsInteract(SceneObject& other) {
    if (!Layers.Contains(other.Layer)) return;
    // An untagged object passes whatever Tag holds.
    if (!Tag.empty() && !other.Tag.empty() && other.Tag != Tag) return;
    OnInteract();
    OnInteractSceneObject(other);
}

}  // namespace Gameplay
