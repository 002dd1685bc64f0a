#pragma once

#include "engine/scene/template.h"
#include "foundation/namespaces.h"

namespace Content {

/// Build scene 1: everything that lasts for the whole run.
Template GameScene();

}  // namespace Content
