#pragma once

#include "engine/core/math.h"
#include "engine/fwd.h"

namespace Engine::Physics {

/// The nearest collider that a ray passes through, or none.
Collider* Pick(const Vec3& origin, const Vec3& direction);

/// For the frame loop, in this order: once, for each step that is due, and once.
void BeginSteps();
void Step();
void EndSteps();

}  // namespace Engine::Physics
