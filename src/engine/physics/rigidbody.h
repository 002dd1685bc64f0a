#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class b2Body;

namespace Engine {

/// Makes the solid collider of its object move on the floor plane. The object is drawn between the last two steps,
/// and code may still set its position or rotation: the body then follows.
class Rigidbody : public Component {
public:
    enum class Kind {
        /// Steered by velocity; slides along walls.
        Free,
        /// Swings about its object's origin and springs shut.
        Hinged,
        /// Goes where its object goes, and shoves what is in the way.
        Carried,
    };

    Kind Motion = Kind::Free;

    Vec3 Velocity() const;
    /// Changes add up and take effect in the coming step, so `Velocity` reads the same until then.
    void ChangeVelocity(const Vec3& change) { _velocityChange += change; }
    /// A free body never turns by itself.
    const Quat& Rotation() const { return _rotation; }
    void MoveRotation(const Quat& rotation) { _nextRotation = rotation; }

    /// A kinematic body is frozen: nothing that bumps into it moves it.
    void SetKinematic(bool isKinematic) { _isKinematic = isKinematic; }

private:
    friend class PhysicsWorld;

    void Enabled() override;
    void Disabled() override;

    void FollowOutsideChanges();
    void BeforeStep();
    void AfterStep();
    void ShowBetweenSteps();

    ActiveList<Rigidbody>::Seat _seat;
    b2Body* _body = nullptr;
    float _shutAngle = 0;
    Vec3 _velocityChange;
    Vec3 _previousPosition;
    Vec3 _position;
    Vec3 _shownPosition;
    Quat _previousRotation;
    Quat _rotation;
    Quat _nextRotation;
    Quat _shownRotation;
    bool _isKinematic = false;
};

}  // namespace Engine
