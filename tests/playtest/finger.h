#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Playtest {

using namespace Gameplay;

/// The player's only way into the game.
class Finger {
public:
    /// Whether a tap on the middle of that button would be answered.
    static bool CanTap(const Component* button);

    /// Taps the button if it can be tapped, and says whether it did.
    bool Tap(const Component* button);
    /// Pushes the stick so that the hero goes that way over the floor. False when no part of the stick is free.
    bool Steer(const Vec3& direction);
    void Lift();

private:
    bool PressStick();

    /// Where the finger went down, while it is on the stick.
    std::optional<Vec2> _stickCentre;
};

}  // namespace Playtest
