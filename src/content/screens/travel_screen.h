/*
 * Declares the builder of the travel window, which goes on `windows`.
 */
#pragma once

#include "economy/income/travel_and_income_window.h"

namespace Content {

TravelAndIncomeWindow& AddTravelWindow(SceneObject& windows);

}  // namespace Content
