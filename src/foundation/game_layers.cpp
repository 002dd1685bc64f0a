#include "foundation/game_layers.h"
