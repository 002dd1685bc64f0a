/*
 * Decides once per frame what the finger does. Questions on the screen come first, then the
 * present errand: a walk to its target and a wait there until it is done or patience runs out. The
 * walker and the answers share one finger, so only one of them may steer it in a frame.
 */
#include "playtest/player.h"

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scene_object.h"
#include "ui/input/input_manager.h"

namespace Playtest {
namespace {

constexpr float OnThePlace = 1.9f;
constexpr float OffThePlace = 3;

/// The nearest free floor that is clear of the place.
Vec3 PointBeside(const Vec3& place) {
    const NavMesh& mesh = *NavMesh::Current();
    for (const float heading : {180.f, 90.f, 270.f, 0.f, 135.f, 225.f}) {
        const Vec3 point = place + Euler(0, heading, 0) * Axes::Forward * OffThePlace;
        // A path of two points is a straight line without corners.
        if (mesh.FindPath(HeroPosition(), point).size() == 2 && Distance(mesh.Nearest(point), point) < 0.5f) {
            return point;
        }
    }
    return place - Axes::Forward * OffThePlace;
}

}  // namespace

Player::Player(const Surroundings& around, const Estate& estate, bool takesOffers)
    : _around(around), _answers(around, estate, _finger, takesOffers), _planner(around, estate, takesOffers) {}

void Player::Act() {
    // The order matters: the answers may look at the surroundings only once those are ready.
    if (!_around.IsReady() || _answers.Act() || InputManager::Instance()->Locker.IsLocked()) return _finger.Lift();
    if (IsErrandOver()) BeginErrand();
    RunErrand();
}

bool Player::IsErrandOver() const {
    return !_errand.Target || _secondsWaiting > _errand.Patience || (_errand.IsDone && _errand.IsDone());
}

void Player::BeginErrand() {
    _errand = _planner.NextErrand();
    _secondsWalking = _secondsWaiting = 0;
    const Vec3 place = _errand.Target->Position();
    _stepAside.reset();
    // A hero who already stands on the place would not enter it, so he first walks 3 units away.
    if (_errand.NeedsEntry && DistanceFromHero(place) < OnThePlace) _stepAside = PointBeside(place);
}

void Player::RunErrand() {
    if (_stepAside && _walker.WalkTo(*_stepAside, 0.4f)) _stepAside.reset();
    // Stepping aside counts as walking, so patience is not used up by it.
    const bool isThere = !_stepAside && _walker.WalkTo(_errand.Target->Position(), _errand.Reach);
    (isThere ? _secondsWaiting : _secondsWalking) += Time::Delta();
}

}  // namespace Playtest
