#pragma once

#include "content/locations/location_plan.h"

namespace Content {

/// Registers a template for every location that can be visited. Throws `AssetError` for a faulty plan.
void RegisterLocations();

}  // namespace Content
