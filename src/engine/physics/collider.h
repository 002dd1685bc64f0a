#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class b2Body;

namespace Engine {

/// An upright cylinder or box standing on its object's origin, and following the object's place, yaw and scale.
class Collider : public Component {
public:
    float Radius = 0.5f;
    /// Width and depth; with it the collider is a box.
    std::optional<Vec2> Box;
    Vec2 Center;
    float Height = 2;
    /// A trigger blocks nothing.
    bool IsTrigger = false;
    /// The layers that a solid collider bumps into; both sides must agree.
    LayerMask Blocks = LayerMask::All();
    /// The layers on which this collider looks for overlaps in every step. Only the few that roam should look: all
    /// the others are found by them, and cost nothing while they lie still.
    LayerMask Senses = LayerMask::None();

private:
    friend class PhysicsWorld;

    void Enabled() override;
    void Disabled() override;
    void Moved() override;

    ActiveList<Collider>::Seat _movedSeat;
    ActiveList<Collider>::Seat _sensingSeat;
    b2Body* _staticBody = nullptr;
    int _proxy = -1;
    Layer _proxyLayer = 0;
};

/// What a solid collider ran into.
struct Collision {
    Collider& Other;
};

/// Lets a component hear the contacts of the colliders on its object, once a physics step. A pair that stops
/// touching for any reason reports the exit to whichever side is still active; `other` is then the collider as it
/// was, even if it has been switched off or destroyed.
class ContactListener {
public:
    virtual void TriggerEntered(Collider& /*other*/) {}
    virtual void TriggerStayed(Collider& /*other*/) {}
    virtual void TriggerExited(Collider& /*other*/) {}
    virtual void CollisionEntered(const Collision& /*collision*/) {}
    virtual void CollisionStayed(const Collision& /*collision*/) {}
    virtual void CollisionExited(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace Engine
