#pragma once

#include "engine/core/math.h"

namespace Content {

/// The camera looks north, and this many degrees down.
inline constexpr float CameraPitch = 50;
/// Turns what is modelled facing +z to face the player.
inline const Engine::Quat TowardsCamera = Engine::Euler(0, 180, 0);

}  // namespace Content
