/*
 * Tells the current physics world which colliders are switched on, and which of those have moved.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace Engine {

void Collider::Enabled() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::Disabled() {
    PhysicsWorld::Current().Remove(*this);
}

void Collider::Moved() {
    if (IsActiveAndEnabled()) PhysicsWorld::Current().NoteMoved(*this);
}

}  // namespace Engine
