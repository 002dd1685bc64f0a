/*
 * Prepares the two spawners of flying emoji, for money and for frightened faces. Each gets a
 * container for its particles, a template to make them from and an object as their end point.
 */
#include "content/hud/flying_pictures.h"

#include "content/kit/elements.h"
#include "foundation/pool/pool.h"

namespace Content {
namespace {

template <class Particle>
Template FlyingPicture(const char* emoji, float size) {
    // The builder copies the pointer and not the characters, so `emoji` must outlive the template,
    // as a string literal does.
    return Template(emoji, [=](SceneObject& root) {
        root.Add<PoolItem>();
        root.Add<Particle>().JumpTransform = AddImage(root, emoji, {{}, Vec2(size)}).Object();
    });
}

}  // namespace

MoneyParticleSpawner& AddMoneySpawner(SceneObject& canvas, SceneObject& icon) {
    auto& spawner = AddRect(canvas, "Flying money", {}).Add<MoneyParticleSpawner>();
    // The money's container is the spawner's own object; the faces get a separate one under the
    // gauge.
    spawner.Container = spawner.Object();
    spawner.CoinPrefab = FlyingPicture<MoneyParticle>("💵", 42);
    spawner.MoneyIcon = icon.Add<MoneyIcon>();
    spawner.EndPos = icon;
    spawner.EnableParticleScaleChange = true;
    return spawner;
}

ScaryBarEmojiSpawner& AddEmojiSpawner(SceneObject& gauge, SceneObject& target) {
    auto& spawner = gauge.Add<ScaryBarEmojiSpawner>();
    spawner.Container = AddRect(gauge, "Flying faces", {});
    spawner.EmojiPrefab = FlyingPicture<EmojiParticle>("😱", 36);
    spawner.EndPos = target;
    spawner.EnableParticleScaleChange = true;
    return spawner;
}

}  // namespace Content
