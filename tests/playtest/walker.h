#pragma once

#include <vector>

#include "playtest/finger.h"

namespace Playtest {

Vec3 HeroPosition();
/// Over the floor, whatever the heights.
float DistanceFromHero(const Vec3& point);

/// Steers the hero along the shortest way over the navigation mesh.
class Walker {
public:
    explicit Walker(Finger& finger) : _finger(finger) {}

    /// One frame of the way. True, with the finger lifted, once the hero is within `reach` or as near as one can get.
    bool WalkTo(const Vec3& place, float reach);

private:
    void PlanWay(const Vec3& place);

    Finger& _finger;
    /// The corners still ahead, the next one last.
    std::vector<Vec3> _corners;
    Vec3 _place;
    double _planTime = -1;
};

}  // namespace Playtest
