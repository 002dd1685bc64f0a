/*
 * Leads the hero to a place by steering the finger towards the next corner of a planned path.
 * Corners are dropped as he reaches them, and the path is planned again regularly.
 */
#include "playtest/walker.h"

#include <algorithm>

#include "creatures/hero/hero.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "foundation/locator.h"

namespace Playtest {
namespace {

constexpr float CornerReach = 0.3f;
constexpr double PlanSeconds = 0.5;

}  // namespace

Vec3 HeroPosition() {
    return Locator::Hero()->Object().Position();
}

float DistanceFromHero(const Vec3& point) {
    const Vec3 offset = point - HeroPosition();
    return Length(Vec2(offset.x, offset.z));
}

bool Walker::WalkTo(const Vec3& place, float reach) {
    // The plan time starts at -1, so the first call plans at once. Later a new plan is due after
    // half a second, or sooner when the target has moved by more than `reach`.
    if (Time::Now() > _planTime + PlanSeconds || Distance(place, _place) > reach) PlanWay(place);
    while (!_corners.empty() && DistanceFromHero(_corners.back()) < CornerReach) _corners.pop_back();

    // An empty path also counts as arrival, so an unreachable place does not hold the caller up
    // here.
    const bool hasArrived = _corners.empty() || DistanceFromHero(place) < reach;
    if (hasArrived) {
        _finger.Lift();
    } else {
        _finger.Steer(_corners.back() - HeroPosition());
    }
    return hasArrived;
}

void Walker::PlanWay(const Vec3& place) {
    _place = place;
    _planTime = Time::Now();
    _corners = NavMesh::Current()->FindPath(HeroPosition(), place);
    std::ranges::reverse(_corners);
    // The way starts where the hero is, or beside it when the hero has brushed a wall.
    if (_corners.size() > 1) _corners.pop_back();
}

}  // namespace Playtest
