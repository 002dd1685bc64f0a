#pragma once

#include "content/locations/room_builder.h"

namespace Content {

/// Add it last: it holds back every other spot of the location. Its start money pays exactly for the room and for
/// the room's first exhibit.
void AddTutorial(LocationLogic& location, const LocationPlan& plan, const BuiltRoom& room);

}  // namespace Content
