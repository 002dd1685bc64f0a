/*
 * Turns the contact callbacks of a physics listener into events that other code can subscribe to.
 * `CollisionChecker` raises them for every contact it is told of. `CollisionEvents` subscribes to
 * a checker, looks for a `T` on the other collider's object and raises its own matching event with
 * that `T`, or stays silent when there is none.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/namespaces.h"

namespace Common {

/// Passes on the beginnings and ends of contacts, unfiltered.
class CollisionChecker : public Component, public ContactListener {
public:
    Event<Collider&> OnTriggerEnteredEvent;
    Event<Collider&> OnTriggerExitEvent;
    Event<const Collision&> OnCollisionEnteredEvent;
    Event<const Collision&> OnCollisionExitEvent;

private:
    // These overrides can be private because they are called through `ContactListener`.
    void TriggerEntered(Collider& other) override { OnTriggerEnteredEvent(other); }
    void TriggerExited(Collider& other) override { OnTriggerExitEvent(other); }
    void CollisionEntered(const Collision& collision) override { OnCollisionEnteredEvent(collision); }
    void CollisionExited(const Collision& collision) override { OnCollisionExitEvent(collision); }
};

/// A checker's contacts with the colliders whose own object has a `T`.
template <class T>
class CollisionEvents : public Tracked {
public:
    // The handlers capture `this`, so they are bound to the object constructed here and raise its
    // events.
    explicit CollisionEvents(CollisionChecker& checker) {
        checker.OnTriggerEnteredEvent.Add(this, [this](Collider& other) { Check(other, OnTargetTriggerEnteredEvent); });
        checker.OnTriggerExitEvent.Add(this, [this](Collider& other) { Check(other, OnTargetTriggerExitEvent); });
        checker.OnCollisionEnteredEvent.Add(
            this, [this](const Collision& hit) { Check(hit.Other, OnTargetCollisionEnteredEvent); });
        checker.OnCollisionExitEvent.Add(
            this, [this](const Collision& hit) { Check(hit.Other, OnTargetCollisionExitEvent); });
    }

    Event<T&> OnTargetTriggerEnteredEvent;
    Event<T&> OnTargetTriggerExitEvent;
    Event<T&> OnTargetCollisionEnteredEvent;
    Event<T&> OnTargetCollisionExitEvent;

private:
    static void Check(const Collider& other, const Event<T&>& event) {
        // The lookup is done anew for each contact, at its end too, so a `T` that was removed in
        // between gets no exit event. Contacts are not counted: a `T` with two colliders can be
        // reported twice.
        if (T* target = other.Object().Get<T>()) event(*target);
    }
};

}  // namespace Common
