/*
 * Keeps one model of an actor visible at a time and remembers the chosen costume under the key in
 * `Identifier`. Costumes are picked by index and saved, while upgrade models are picked by level
 * and not saved, so the caller must ask for them again in each run.
 */
#include "economy/upgrades/actor_upgrade.h"

#include "engine/device/key_value_store.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "foundation/guid.h"

namespace Gameplay {
namespace {

// Level 2 shows `ActorUpgradeModels[0]` and level 3 shows `ActorUpgradeModels[1]`.
constexpr int FirstUpgradeLevel = 2;

SceneObject* ModelAt(const std::vector<Ref<SceneObject>>& models, int index) {
    return index >= 0 && index < std::ssize(models) ? models[static_cast<std::size_t>(index)].Get() : nullptr;
}

}  // namespace

void ActorUpgrade::SetActorModelByIndex(int index) {
    // The index is corrected before it is saved, so a stored value past the end of the list is
    // repaired too.
    if (!ModelAt(ActorBaseModels, index)) index = 0;
    Prefs().SetInt(Identifier->Guid, index);
    ShowOnly(ModelAt(ActorBaseModels, index));
}

void ActorUpgrade::SetActorModelByLevel(int level) {
    ShowOnly(ModelAt(ActorUpgradeModels, level - FirstUpgradeLevel));
    if (UpgradeParticle) UpgradeParticle->Play();
}

void ActorUpgrade::Created() {
    // An actor appears only once its room has opened, by when it may already wear an upgrade.
    if (!_hasLook) SetActorModelByIndex(Prefs().GetInt(Identifier->Guid));
}

void ActorUpgrade::ShowOnly(const SceneObject* model) {
    _hasLook = true;
    for (SceneObject* costume : ActorBaseModels) costume->SetActive(costume == model);
    for (SceneObject* upgrade : ActorUpgradeModels) upgrade->SetActive(upgrade == model);
}

}  // namespace Gameplay
