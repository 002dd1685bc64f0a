#pragma once

#include <array>

#include <box2d/box2d.h>

#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

/// The floor is Box2D's plane: its x is ours, and its y is our z.
inline b2Vec2 OnPlane(const Vec3& v) {
    return {v.x, v.z};
}

float PlaneAngle(const Quat& rotation);

/// The solid bodies, and the trees in which overlaps are looked up. For the engine only.
class PhysicsWorld {
public:
    static PhysicsWorld& Current();

    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(Collider& collider) { _moved.Add(collider, collider._movedSeat); }
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    void BeginSteps();
    void Step();
    void EndSteps();
    Collider* Pick(const Vec3& origin, const Vec3& direction);

private:
    void Refresh(Collider& collider);
    void RefreshMoved();
    void Attach(b2Body& body, Collider& collider);
    void FindOverlaps(Collider& sensor);

    b2World _world{{0, 0}};
    b2Body* _ground;
    /// One tree for each layer, so that a sensor never wades through what it does not look for.
    std::array<b2DynamicTree, 32> _trees;
    ActiveList<Collider> _moved;
    ActiveList<Collider> _sensing;
    ActiveList<Rigidbody> _bodies;
    Contacts _contacts;
};

}  // namespace Engine
