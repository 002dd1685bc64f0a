#pragma once

#include "engine/scene/template.h"
#include "foundation/namespaces.h"

namespace Content {

/// Registers the pooled money templates: "Banknote", which visitors drop; "MoneyBundle" for the tutorial; and
/// "MoneyCase" for a location's start money.
void RegisterPickups();

}  // namespace Content
