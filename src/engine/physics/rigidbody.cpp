/*
 * Keeps an object and its Box2D body in agreement although steps and frames do not coincide. The
 * poses of the last two steps are kept to blend between, and the shown pose records what the
 * object last had, so a difference means that other code has moved it. Such changes must be looked
 * for before the steps and again before showing, while the two step hooks enclose each solver
 * step.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float DoorSpring = 45;
constexpr float DoorDamping = 5;
/// A carried body that is further than this from its object jumps there instead of ploughing through.
constexpr float LongestShove = 1;

}  // namespace

void Rigidbody::Enabled() {
    _shownPosition = _previousPosition = _position = Object().Position();
    _shownRotation = _previousRotation = _rotation = _nextRotation = Object().Rotation();
    _shutAngle = PlaneAngle(_rotation);
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody::Disabled() {
    PhysicsWorld::Current().Remove(*this);
}

Vec3 Rigidbody::Velocity() const {
    return _body ? Vec3(_body->GetLinearVelocity().x, 0, _body->GetLinearVelocity().y) : Vec3(0);
}

void Rigidbody::FollowOutsideChanges() {
    if (Motion != Kind::Free) return;
    if (Object().Position() != _shownPosition) {
        _shownPosition = _previousPosition = _position = Object().Position();
        _body->SetTransform(OnPlane(_position), 0);
    }
    if (Object().Rotation() != _shownRotation) {
        _shownRotation = _previousRotation = _rotation = _nextRotation = Object().Rotation();
    }
}

void Rigidbody::BeforeStep() {
    if (Motion == Kind::Carried) {
        const b2Vec2 place = OnPlane(Object().Position());
        if (b2Distance(place, _body->GetPosition()) > LongestShove) _body->SetTransform(place, 0);
        // The speed that closes the gap in one step: a gap of 0.3 at a step of 0.02 gives 15.
        // After a jump the gap, and so the speed, is zero.
        _body->SetLinearVelocity(1 / Time::FixedDelta() * (place - _body->GetPosition()));
        return;
    }
    _body->SetType(_isKinematic ? b2_staticBody : b2_dynamicBody);
    // A static body ignores the new velocity, but the pending change is still used up, so pushes
    // do not pile up while it is frozen.
    _body->SetLinearVelocity(OnPlane(Velocity() + std::exchange(_velocityChange, Vec3(0))));
    if (Motion == Kind::Hinged) {
        // Multiplying by the inertia makes the swing independent of the door's size: at rest and
        // 0.2 radians open, it accelerates by -0.2 * 45 = -9.
        const float pull = (_shutAngle - _body->GetAngle()) * DoorSpring - _body->GetAngularVelocity() * DoorDamping;
        _body->ApplyTorque(pull * _body->GetInertia(), false);
    }
}

void Rigidbody::AfterStep() {
    if (Motion == Kind::Hinged) _nextRotation = Euler(0, -Degrees(_body->GetAngle()), 0);
    _previousPosition = std::exchange(_position, Vec3(_body->GetPosition().x, _position.y, _body->GetPosition().y));
    _previousRotation = std::exchange(_rotation, _nextRotation);
}

void Rigidbody::ShowBetweenSteps() {
    if (Motion == Kind::Carried) return;
    if (Motion == Kind::Free) Object().SetPosition(Lerp(_previousPosition, _position, Time::StepShare()));
    Object().SetRotation(Lerp(_previousRotation, _rotation, Time::StepShare()));
    // Read back from the object, so that the exact comparison in `FollowOutsideChanges` is made
    // against what the object itself returns.
    _shownPosition = Object().Position();
    _shownRotation = Object().Rotation();
}

}  // namespace Engine
