/*
 * Each small class here picks one callback of the contact listener and hands the other object to
 * PhysicsInteract, which filters it and raises the events. The trigger classes get the other
 * collider directly, and the collision classes take it from the collision. Nothing is remembered
 * between contacts, so a stay class raises its events again for each stay it is told of.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/namespaces.h"

namespace Gameplay {

/// Turns one kind of contact into events, for the objects that pass its filters.
class BasePhysicsInteract : public Component, public ContactListener {
public:
    // Raised before OnInteractSceneObject for the same contact.
    Event<> OnInteract;
    Event<SceneObject&> OnInteractSceneObject;
    /// Empty lets every tag pass.
    std::string Tag;
    LayerMask Layers;

protected:
    void PhysicsInteract(SceneObject& other);
};

class EnterTrigger : public BasePhysicsInteract {
    void TriggerEntered(Collider& other) override { PhysicsInteract(other.Object()); }
};

class ExitTrigger : public BasePhysicsInteract {
    void TriggerExited(Collider& other) override { PhysicsInteract(other.Object()); }
};

class StayTrigger : public BasePhysicsInteract {
    void TriggerStayed(Collider& other) override { PhysicsInteract(other.Object()); }
};

class EnterCollision : public BasePhysicsInteract {
    void CollisionEntered(const Collision& collision) override { PhysicsInteract(collision.Other.Object()); }
};

class ExitCollision : public BasePhysicsInteract {
    void CollisionExited(const Collision& collision) override { PhysicsInteract(collision.Other.Object()); }
};

class StayCollision : public BasePhysicsInteract {
    void CollisionStayed(const Collision& collision) override { PhysicsInteract(collision.Other.Object()); }
};

}  // namespace Gameplay
