#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Gameplay {

/// A rented ride. Its saved time runs down whether it is ridden or parked, and then it is taken away.
class Vehicle : public Component {
public:
    float MaxTimeForRiding = 180;

    virtual float TimeRemaining() const = 0;
    virtual void SetTimeRemaining(float seconds) = 0;

    /// The hero rides it.
    bool IsActive() const { return _isActive; }
    /// For the hero, on mounting and dismounting.
    void Enable() { _isActive = true; }
    virtual void Disable() { _isActive = false; }
    /// Puts the hero down and removes the vehicle.
    virtual void DropOff();

protected:
    /// A new rental gets a full ride; one in progress keeps the time that it has left.
    void Created() override;
    void Frame() override;

private:
    void FirstFrame() override;

    bool _isActive = false;
};

}  // namespace Gameplay
