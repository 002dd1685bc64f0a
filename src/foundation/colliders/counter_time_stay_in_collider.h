#pragma once

#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "foundation/namespaces.h"

namespace Utils {

/// Measures how long something has stood in its trigger. A gap shorter than a tenth of a second does not count.
class CounterTimeStayInCollider : public Component, public ContactListener {
public:
    Event<> OnEnterEvent;
    Event<> OnExitEvent;
    LayerMask Layers;

    bool IsSomeoneInCollider() const;
    float TimeSomeoneInCollider();

private:
    void Enabled() override { _timeLastStay = 0; }
    void Frame() override;
    void TriggerEntered(Collider& other) override;
    void TriggerStayed(Collider& other) override;
    void TriggerExited(Collider& other) override;

    double _timeLastStay = 0;
    double _stayStart = 0;
    /// True from the start, or a spot that appears under the hero would count the whole game as its first stay.
    bool _wasEmpty = true;
};

}  // namespace Utils
