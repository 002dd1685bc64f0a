/*
 * Builds the money that the hero picks up, and the burst for the money case. The three pickups
 * share one set of trigger, pool and money components, and differ in their model and particle
 * count.
 */
#include "content/spots/pickups.h"

#include "content/effects/effects.h"
#include "content/modelling/colliders.h"
#include "content/spots/spot_models.h"
#include "content/view.h"
#include "economy/money/money_props.h"
#include "foundation/colliders/physics_relays.h"
#include "foundation/game_layers.h"
#include "foundation/pool/pool.h"

namespace Content {
namespace {

constexpr float PickupReach = 1.1f;

MoneyProps& MakePickup(SceneObject& root) {
    AddTrigger(root, GameLayers::Zone).Radius = PickupReach;
    auto& money = root.Add<MoneyProps>();
    money.Item = root.Add<PoolItem>();
    money.FlyingTrigger = root.Add<EnterTrigger>();
    // Limited to the hero's layer, so that other creatures do not set off the pickup.
    money.FlyingTrigger->Layers = LayerMask::Of({GameLayers::Hero});
    return money;
}

void BuildBanknote(SceneObject& root) {
    MakePickup(root);
    root.Add<MeshRenderer>(Model::Named("banknote", SpotModels::Banknote));
}

void BuildBundle(SceneObject& root) {
    MakePickup(root).NumParticlesForSpawn = 3;
    root.Add<MeshRenderer>(Model::Named("money bundle", SpotModels::MoneyBundle));
}

void BuildCaseBurst(SceneObject& root) {
    // The burst is an item of its own, with its own delayed release, so it does not depend on the
    // case that spawned it.
    root.Add<PoolItem>();
    root.Add<ReleaseAfterDelay>();
    AddRunningEffect(root, Effects::Confetti());
}

void BuildCase(SceneObject& root) {
    MakePickup(root).NumParticlesForSpawn = 10;
    // Looked up by name when a case is built, so "MoneyCaseBurst" must be registered by then.
    root.Add<CasePropEx>().ParticlePrefab = Template::Find("MoneyCaseBurst");
    // The model is a child, so turning it towards the camera leaves the root and its trigger
    // unturned.
    AddPart(root, "Case", {}, Model::Named("money case", SpotModels::MoneyCase)).SetLocalRotation(TowardsCamera);
    AddRunningEffect(root, Effects::Embers(Palette::Gold, 0.8f), {0, 0.5, 0});
}

}  // namespace

void RegisterPickups() {
    Template::Register("Banknote", BuildBanknote);
    Template::Register("MoneyBundle", BuildBundle);
    Template::Register("MoneyCaseBurst", BuildCaseBurst);
    Template::Register("MoneyCase", BuildCase);
}

}  // namespace Content
