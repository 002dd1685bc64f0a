/*
 * Mirrors colliders and rigid bodies into a flat Box2D world and gathers who touches whom. An
 * added or moved collider only goes on a list; the next step or pick refreshes it, giving it a box
 * in its layer's tree and, if it is solid, a fixture on its mover's body or on a static one. A
 * step then runs the bodies' hooks around the solver and collects touches from tree lookups for
 * triggers and from Box2D's contacts for solids, before reporting them.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float WidestDoorSwing = Radians(100);
/// So light that a door never slows whoever walks through it.
constexpr float DoorDensity = 0.05f;

/// A collider as Box2D sees it. One that is scaled to nothing keeps a speck of size.
struct Footprint {
    // Box2D poses carry no scale, so it is taken from the lengths of the matrix columns and built
    // into the shape. `SetAsBox` wants half sizes: a box 2 wide on an object scaled by 3 gets 2 *
    // 3 / 2 = 3. The height runs upwards from the object's origin.
    explicit Footprint(const Collider& collider) : IsBox(collider.Box) {
        const Mat4& pose = collider.Object().WorldMatrix();
        const Vec3 scale = glm::max(Vec3(Length(Vec3(pose[0])), Length(Vec3(pose[1])), Length(Vec3(pose[2]))), 0.02f);
        const b2Vec2 center(collider.Center.x * scale.x, collider.Center.y * scale.z);
        Circle.m_p = center;
        Circle.m_radius = collider.Radius * std::max(scale.x, scale.z);
        if (IsBox) Polygon.SetAsBox(collider.Box->x * scale.x / 2, collider.Box->y * scale.z / 2, center, 0);
        Pose.Set(OnPlane(Vec3(pose[3])), PlaneAngle(collider.Object().Rotation()));
        Bottom = pose[3].y;
        Top = Bottom + collider.Height * scale.y;
    }

    const b2Shape& Shape() const { return IsBox ? static_cast<const b2Shape&>(Polygon) : Circle; }

    b2AABB Bounds() const {
        b2AABB bounds;
        Shape().ComputeAABB(&bounds, Pose, 0);
        return bounds;
    }

    bool Overlaps(const Footprint& other) const {
        return Bottom <= other.Top && other.Bottom <= Top &&
               b2TestOverlap(&Shape(), 0, &other.Shape(), 0, Pose, other.Pose);
    }

    bool Contains(const Vec3& point) const {
        return Bottom <= point.y && point.y <= Top && Shape().TestPoint(Pose, OnPlane(point));
    }

    bool IsBox;
    b2CircleShape Circle;
    b2PolygonShape Polygon;
    b2Transform Pose;
    float Bottom;
    float Top;
};

// The tree keeps its boxes slightly fattened, so `visit` may also get colliders just outside
// `bounds`; callers test the exact shape themselves.
void ForEachWithin(const b2DynamicTree& tree, const b2AABB& bounds, FunctionRef<void(Collider&)> visit) {
    struct Query {
        bool QueryCallback(int proxy) const {
            Visit(*static_cast<Collider*>(Tree.GetUserData(proxy)));
            return true;
        }
        const b2DynamicTree& Tree;
        FunctionRef<void(Collider&)> Visit;
    } query{tree, visit};
    tree.Query(&query, bounds);
}

Collider& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

}  // namespace

// A yaw of 90 degrees turns right to (0, 0, -1), which gives -90 degrees here. Plane angles run
// against yaw, and `Rigidbody::AfterStep` negates them on the way back.
float PlaneAngle(const Quat& rotation) {
    const Vec3 right = rotation * Axes::Right;
    return std::atan2(right.z, right.x);
}

PhysicsWorld& PhysicsWorld::Current() {
    static RunStatic<PhysicsWorld> world;
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    const b2BodyDef ground;
    _ground = _world.CreateBody(&ground);
    // Nothing moves further in a step than the thinnest wall is thick.
    _world.SetContinuousPhysics(false);
}

void PhysicsWorld::Add(Collider& collider) {
    NoteMoved(collider);
    if (collider.Senses.Bits != 0) _sensing.Add(collider, collider._sensingSeat);
}

void PhysicsWorld::Remove(Collider& collider) {
    _moved.Remove(collider._movedSeat);
    _sensing.Remove(collider._sensingSeat);
    // The layer stored with the proxy is used, as the object's own may have changed since.
    // Resetting to -1 lets a later `Refresh` create a new proxy.
    if (collider._proxy >= 0) _trees[collider._proxyLayer].DestroyProxy(std::exchange(collider._proxy, -1));
    if (collider._staticBody) _world.DestroyBody(std::exchange(collider._staticBody, nullptr));
    // A mover's body has at most one fixture, since `Refresh` attaches only to a body without one,
    // so the first in its list is the one to drop. The body is already gone if the rigid body was
    // removed first.
    const Rigidbody* mover = collider.IsTrigger ? nullptr : collider.Object().Get<Rigidbody>();
    if (mover && mover->_body && mover->_body->GetFixtureList())
        mover->_body->DestroyFixture(mover->_body->GetFixtureList());
    _contacts.Drop(collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    const bool isHinged = body.Motion == Rigidbody::Kind::Hinged;
    b2BodyDef definition;
    definition.type = body.Motion == Rigidbody::Kind::Carried ? b2_kinematicBody : b2_dynamicBody;
    definition.position = OnPlane(body._position);
    definition.angle = isHinged ? body._shutAngle : 0;
    definition.fixedRotation = !isHinged;
    body._body = _world.CreateBody(&definition);
    _bodies.Add(body, body._seat);
    if (!isHinged) return;

    // The joint takes the body's present angle as its zero, so the limits count from shut: a door
    // shut at 90 degrees swings between -10 and 190.
    b2RevoluteJointDef hinge;
    hinge.Initialize(_ground, body._body, definition.position);
    hinge.enableLimit = true;
    hinge.lowerAngle = -WidestDoorSwing;
    hinge.upperAngle = WidestDoorSwing;
    _world.CreateJoint(&hinge);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    _bodies.Remove(body._seat);
    _world.DestroyBody(std::exchange(body._body, nullptr));
}

void PhysicsWorld::Attach(b2Body& body, Collider& collider) {
    const Footprint footprint(collider);
    b2FixtureDef fixture;
    fixture.shape = &footprint.Shape();
    // Of the moving bodies only hinged ones may rotate, so this tells doors from the rest. Static
    // bodies have no mass at either density.
    fixture.density = body.IsFixedRotation() ? 10 : DoorDensity;
    fixture.friction = 0;
    fixture.filter.categoryBits = static_cast<uint16>(1u << collider.Object().Layer);
    fixture.filter.maskBits = static_cast<uint16>(collider.Blocks.Bits);
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    body.CreateFixture(&fixture);
}

void PhysicsWorld::Refresh(Collider& collider) {
    const Footprint footprint(collider);
    if (collider._proxy < 0) {
        collider._proxyLayer = collider.Object().Layer;
        collider._proxy = _trees[collider._proxyLayer].CreateProxy(footprint.Bounds(), &collider);
    } else {
        _trees[collider._proxyLayer].MoveProxy(collider._proxy, footprint.Bounds(), {0, 0});
    }
    if (collider.IsTrigger) return;

    // A mover's fixture is attached once and then left alone, as the body carries it along.
    if (const Rigidbody* mover = collider.Object().Get<Rigidbody>()) {
        if (mover->_body && !mover->_body->GetFixtureList()) Attach(*mover->_body, collider);
        return;
    }
    // A wall is made anew instead of moved, because a changed scale needs a new shape.
    if (collider._staticBody) _world.DestroyBody(collider._staticBody);
    b2BodyDef wall;
    wall.position = footprint.Pose.p;
    wall.angle = footprint.Pose.q.GetAngle();
    collider._staticBody = _world.CreateBody(&wall);
    Attach(*collider._staticBody, collider);
}

void PhysicsWorld::RefreshMoved() {
    _moved.ForEach([this](Collider& collider) {
        _moved.Remove(collider._movedSeat);
        Refresh(collider);
    });
}

void PhysicsWorld::FindOverlaps(Collider& sensor) {
    const Footprint own(sensor);
    for (Layer layer = 0; layer < std::ssize(_trees); ++layer) {
        if (!sensor.Senses.Contains(layer)) continue;
        ForEachWithin(_trees[layer], own.Bounds(), [&](Collider& other) {
            // Pairs of two solids are left to Box2D's contacts, which `Step` collects.
            const bool counts = &other != &sensor && (sensor.IsTrigger || other.IsTrigger);
            if (counts && own.Overlaps(Footprint(other))) _contacts.Touch(sensor, other);
        });
    }
}

void PhysicsWorld::BeginSteps() {
    _bodies.ForEach([](Rigidbody& body) { body.FollowOutsideChanges(); });
}

void PhysicsWorld::Step() {
    // This comes first so that new bodies have their fixture, and with it the inertia that
    // `BeforeStep` multiplies by.
    RefreshMoved();
    _bodies.ForEach([](Rigidbody& body) { body.BeforeStep(); });
    _world.Step(Time::FixedDelta(), 6, 3);
    _bodies.ForEach([](Rigidbody& body) { body.AfterStep(); });

    // Sensors measure objects where they stand, which for a free body is where `ShowBetweenSteps`
    // or other code last put it.
    _sensing.ForEach([this](Collider& sensor) { FindOverlaps(sensor); });
    for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching())
            _contacts.Touch(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
    }
    _contacts.Report();
}

void PhysicsWorld::EndSteps() {
    _bodies.ForEach([](Rigidbody& body) {
        // Code may have placed an object during the steps, and `ShowBetweenSteps` would write over
        // that.
        body.FollowOutsideChanges();
        body.ShowBetweenSteps();
    });
}

Collider* PhysicsWorld::Pick(const Vec3& origin, const Vec3& direction) {
    // Touches are rare, so the ray is simply walked.
    constexpr int Strides = 1000;
    constexpr float Stride = 0.1f;
    // A pick can come between steps, when the trees lag behind moved colliders.
    RefreshMoved();
    Collider* hit = nullptr;
    // Point i lies 0.1 * i along the ray, so point 25 is 2.5 away and the last, 999, is 99.9. If
    // several colliders hold the same point, the first one visited wins.
    for (int i = 0; i < Strides && !hit; ++i) {
        const Vec3 point = origin + Normalized(direction) * (Stride * static_cast<float>(i));
        for (const b2DynamicTree& tree : _trees) {
            ForEachWithin(tree, {OnPlane(point), OnPlane(point)}, [&](Collider& collider) {
                if (!hit && Footprint(collider).Contains(point)) hit = &collider;
            });
        }
    }
    return hit;
}

Collider* Physics::Pick(const Vec3& origin, const Vec3& direction) {
    return PhysicsWorld::Current().Pick(origin, direction);
}

void Physics::BeginSteps() {
    PhysicsWorld::Current().BeginSteps();
}

void Physics::Step() {
    PhysicsWorld::Current().Step();
}

void Physics::EndSteps() {
    PhysicsWorld::Current().EndSteps();
}

}  // namespace Engine
