#pragma once

#include "engine/animation/animation_graph.h"
#include "foundation/namespaces.h"

/// How each kind of figure moves. Each graph is made once in a run.
namespace Content::Graphs {

std::shared_ptr<const AnimationGraph> ForHero();
std::shared_ptr<const AnimationGraph> ForVisitor();
std::shared_ptr<const AnimationGraph> ForEmployee();
std::shared_ptr<const AnimationGraph> ForActor();
std::shared_ptr<const AnimationGraph> ForAssistant();

}  // namespace Content::Graphs
