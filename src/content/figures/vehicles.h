#pragma once

#include "engine/scene/template.h"
#include "foundation/namespaces.h"

namespace Content {

/// Registered as "Bicycle" and "Gyroscooter" on first use.
Template BicycleTemplate();
Template GyroscooterTemplate();

}  // namespace Content
