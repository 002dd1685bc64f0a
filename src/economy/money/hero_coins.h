#pragma once

#include "foundation/namespaces.h"

namespace Gameplay {

enum class CoinsFrom { Feet, Hips };

/// Sends coins from the hero to the money counter. Only for show: the caller adds the money.
void FlyCoinsFromHero(int count, CoinsFrom origin = CoinsFrom::Feet);

}  // namespace Gameplay
