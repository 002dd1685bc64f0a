/*
 * Templates for the policy consent and rating prompts, built in code.
 */
#pragma once

#include "engine/scene/template.h"
#include "foundation/namespaces.h"

namespace Content {

Template PoliciesPrompt();
Template RateUsPrompt();

}  // namespace Content
