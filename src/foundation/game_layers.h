#pragma once

#include "engine/scene/layers.h"
#include "foundation/namespaces.h"

/// The layers that the game's colliders lie on. Zones filter their contacts by them.
namespace Gameplay::GameLayers {

inline constexpr Layer Hero = 6;
inline constexpr Layer Visitor = 7;
inline constexpr Layer Employee = 8;
inline constexpr Layer Actor = 9;
inline constexpr Layer Room = 10;
inline constexpr Layer Wall = 11;
inline constexpr Layer Door = 12;
/// Pay spots, pickups, repair zones: whatever the hero steps into.
inline constexpr Layer Zone = 13;

}  // namespace Gameplay::GameLayers
