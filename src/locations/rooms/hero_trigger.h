#pragma once

#include <optional>

#include "foundation/colliders/collision_checker.h"

namespace Gameplay {

class Hero;

/// The zone of a chore. It is off until it is enabled, and a hero who already stands in it then counts as entering.
class HeroTrigger : public Component {
public:
    Event<Hero&> OnHeroEnter;
    Event<Hero&> OnHeroExit;
    /// Its object has the zone's collider.
    Ref<CollisionChecker> Checker;

    void Enable(bool value);
    bool IsArmed() const { return _isArmed; }

private:
    void Created() override;

    std::optional<CollisionEvents<Hero>> _collisionEvents;
    bool _isArmed = false;
};

}  // namespace Gameplay
