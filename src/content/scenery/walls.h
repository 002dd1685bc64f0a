#pragma once

#include "content/scenery/designs.h"

namespace Content::Scenery {

/// The walls of the hall, the rooms and the elevator, with a post wherever two of them meet.
void BuildWalls(Pen pen, const FloorPlan& plan, const LocationDesign& design);

/// Where the posts that carry lamps stand: on both sides of every door and gate.
std::vector<Vec2> LampPosts(const FloorPlan& plan);

}  // namespace Content::Scenery
