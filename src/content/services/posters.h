#pragma once

#include <vector>

#include "content/kit/elements.h"

namespace Content {

/// One poster for each of the attraction's locations. Each fills `parent`, and leaves the top 90 units free.
std::vector<Ref<SceneObject>> AddPosters(SceneObject& parent);

}  // namespace Content
