#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace InputLogic {
class InputManager;
}

namespace Gameplay {

class Hero;

/// Holds the hero at a timed chore for as long as it exists: the input is locked and the hero's bar is up. Make it a
/// local of the chore's routine, and the hero is let go however that routine ends.
class HeroChore {
public:
    /// The poses that last until they are switched off.
    enum class Pose { None, Cleaning, Repairing };

    HeroChore(const Component& owner, Hero& hero, Pose pose = Pose::None);
    HeroChore(const HeroChore&) = delete;
    HeroChore& operator=(const HeroChore&) = delete;
    ~HeroChore();

    void ShowProgress(float share) const;
    /// One frame's worth of drawing the hero to the spot.
    void PullHeroTowards(const Vec3& point) const;

private:
    void SetPosed(bool isPosed) const;

    Ref<const Component> _owner;
    Ref<Hero> _hero;
    Ref<InputManager> _input;
    Pose _pose;
};

}  // namespace Gameplay
