#pragma once

#include "creatures/hero/hero.h"

namespace Content {

/// `parent` must be inactive.
Hero& AddHero(SceneObject& parent);

}  // namespace Content
