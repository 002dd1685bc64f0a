#pragma once

#include "engine/scene/template.h"
#include "foundation/namespaces.h"

namespace Content {

/// How long one rental lasts.
namespace Vehicles {
inline constexpr int BicycleMinutes = 3;
inline constexpr int GyroscooterMinutes = 2;
}  // namespace Vehicles

/// Registered as "Bicycle" and "Gyroscooter" on first use.
Template BicycleTemplate();
Template GyroscooterTemplate();

}  // namespace Content
