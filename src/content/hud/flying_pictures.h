#pragma once

#include "ui/particles/emoji_particles.h"
#include "ui/particles/money_particles.h"

namespace Content {

/// Sends banknotes to and from `icon`, over everything that `canvas` holds so far.
MoneyParticleSpawner& AddMoneySpawner(SceneObject& canvas, SceneObject& icon);
/// On `gauge` itself; its frightened faces fly to `target`.
ScaryBarEmojiSpawner& AddEmojiSpawner(SceneObject& gauge, SceneObject& target);

}  // namespace Content
