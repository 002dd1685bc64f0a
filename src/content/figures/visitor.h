#pragma once

#include "engine/scene/template.h"
#include "foundation/namespaces.h"

namespace Content {

/// One for the whole run, so that all locations share a pool. Each visitor made from it takes the next look.
Template VisitorTemplate();

}  // namespace Content
