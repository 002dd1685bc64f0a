/*
 * Launches coin particles from the hero's hips or from the position of its object; without a hero
 * it does nothing, so callers need no check.
 */
#include "economy/money/hero_coins.h"

#include "creatures/hero/hero.h"
#include "foundation/locator.h"
#include "ui/particles/money_particles.h"

namespace Gameplay {

void FlyCoinsFromHero(int count, CoinsFrom origin) {
    const Hero* hero = Locator::Hero();
    if (!hero) return;
    const SceneObject& start = origin == CoinsFrom::Hips ? *hero->Hips : hero->Object();
    Locator::UIManager()->MoneyParticleSpawner->SpawnParticles(start.Position(), count, false);
}

}  // namespace Gameplay
