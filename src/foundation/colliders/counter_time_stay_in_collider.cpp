/*
 * Turns stay contacts into a running time. Each stay on a watched layer stamps the clock, and
 * someone counts as present while that stamp is recent. Frame notes when the trigger has fallen
 * empty, so the next presence starts a new stay.
 */
#include "foundation/colliders/counter_time_stay_in_collider.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "foundation/helpers/helper.h"

namespace Utils {

bool CounterTimeStayInCollider::IsSomeoneInCollider() const {
    return IsRecent(_timeLastStay);
}

float CounterTimeStayInCollider::TimeSomeoneInCollider() {
    if (!IsSomeoneInCollider()) return 0;
    // Only the first call after an empty spell sets the start, so repeated queries do not restart
    // the count.
    if (std::exchange(_wasEmpty, false)) _stayStart = Time::Now();
    return static_cast<float>(Time::Now() - _stayStart);
}

void CounterTimeStayInCollider::Frame() {
    // Called for its side effect: a stay begins here even when nobody asks for its length.
    TimeSomeoneInCollider();
    _wasEmpty = !IsSomeoneInCollider();
}

void CounterTimeStayInCollider::TriggerEntered(Collider& other) {
    if (Layers.Contains(other.Object().Layer)) OnEnterEvent();
}

void CounterTimeStayInCollider::TriggerStayed(Collider& other) {
    if (Layers.Contains(other.Object().Layer)) _timeLastStay = Time::Now();
}

void CounterTimeStayInCollider::TriggerExited(Collider& other) {
    if (Layers.Contains(other.Object().Layer)) OnExitEvent();
}

}  // namespace Utils
