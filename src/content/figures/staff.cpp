/*
 * Assembles employees and caged actors out of scene objects and components, and wires their
 * references to one another. An actor's looks are all built in advance: one figure for each
 * costume at rank 1, and for ranks 2 and 3 a wardrobe that shows the chosen costume when it is
 * enabled. The costume's number, stored under the actor's GUID, links the ranks. The helpers read
 * fields of the actor that `AddActor` has already filled, so its order of steps matters.
 */
#include "content/figures/staff.h"

#include "content/effects/effects.h"
#include "content/figures/fittings.h"
#include "content/figures/graphs.h"
#include "content/figures/outfits.h"
#include "content/figures/props.h"
#include "content/view.h"
#include "creatures/actors/actor.h"
#include "creatures/actors/actor_sleeper.h"
#include "creatures/actors/cage_lock.h"
#include "creatures/effects/creature_effects.h"
#include "creatures/employees/employee_event.h"
#include "economy/upgrades/actor_upgrade.h"
#include "engine/animation/animator.h"
#include "engine/device/key_value_store.h"
#include "foundation/game_layers.h"
#include "foundation/guid.h"

namespace Content {
namespace {

constexpr float EmployeeSpeed = 3.6f;
/// From its place beside the line, an employee must reach the visitor at the front.
constexpr float EmployeeReach = 1.8f;
constexpr float ActorSpeed = 1.6f;
/// Fits the cage. Bought, an actor is about 1.3 times as tall as a visitor.
constexpr float CagedScale = 0.75f;

/// Holds one rank of every costume on offer, so that an upgraded actor is still the one that the player chose.
class RankWardrobe : public Component {
public:
    Ref<GUID> Choice;

private:
    void Enabled() override {
        const auto& costumes = Object().Children();
        const int stored = Prefs().GetInt(Choice->Guid);
        // The stored number is an index into the children, which `AddLooks` adds in the order of
        // its costume list, so reordering that list changes what a saved choice means. A number
        // out of range falls back to the first: with three costumes, 2 shows the third, while 3
        // and -1 show the first.
        const int chosen = stored >= 0 && stored < std::ssize(costumes) ? stored : 0;
        for (SceneObject* costume : costumes) costume->SetActive(costume == costumes[chosen]);
    }
};

SceneObject& AddFacingCamera(SceneObject& parent, std::string name, const Vec3& position) {
    return parent.AddChild(std::move(name), position).SetLocalRotation(TowardsCamera);
}

CageLock& AddCage(SceneObject& place, Color fog) {
    auto& cage = place.Add<CageLock>();
    cage.DefaultObjects = {AddPart(place, "Bars", {}, Model::Named("Cage", Props::Cage))};
    cage.FogParticle = AddHiddenEffect(place, Effects::Fog(fog, 0.7f), {0, 0.3, 0});
    cage.PoofParticle = AddHiddenEffect(place, Effects::Poof(1.5f), {0, 1, 0});
    return cage;
}

SceneObject& AddCostume(Actor& actor, SceneObject& parent, const Costume& costume, int rank) {
    const Figure figure = AddFigure(parent, ActorOutfit(costume, rank), Graphs::ForActor());
    // Figures of all ranks are listed, hidden ones too, so that whichever is shown later is
    // already driven. Three costumes give nine animators.
    actor.Animators.emplace_back(figure.Animation);
    // The parent is already scaled by `DefaultScale`, so dividing by it leaves the figure at
    // `CagedScale` overall. If the default were 0.5, the local scale would be 1.5, and 0.5 * 1.5
    // is 0.75 again.
    figure.Root.SetLocalScale(CagedScale / actor.DefaultScale).SetActive(false);
    return figure.Root;
}

ActorUpgrade& AddLooks(Actor& actor, const std::vector<std::string>& costumes) {
    const Id& id = actor.ActorId;
    auto& looks = actor.Object().Add<ActorUpgrade>();
    // The name is made from the actor's place, so `ActorId` must be set before this. Changing any
    // part of it changes the key under which the wardrobes look up the player's choice.
    looks.Identifier = actor.Object().Add<GUID>(GUID::FromName(id.Location + id.Room + id.Exhibit + "Costume"));
    looks.UpgradeParticle = AddEffect(actor.Object(), Effects::Sparkles(1.5f), {0, 1.5, 0});
    for (const std::string& name : costumes) {
        looks.ActorIcons.emplace_back(FindCostume(name).Emoji);
        looks.ActorBaseModels.emplace_back(AddCostume(actor, *actor.ScaleTarget, FindCostume(name), 1));
    }
    for (const int rank : {2, 3}) {
        SceneObject& wardrobe = actor.ScaleTarget->AddChild("Rank");
        // Must be set before the wardrobe is first enabled, because `Enabled` reads the key
        // through it.
        wardrobe.Add<RankWardrobe>().Choice = looks.Identifier;
        wardrobe.SetActive(false);
        for (const std::string& name : costumes) AddCostume(actor, wardrobe, FindCostume(name), rank);
        looks.ActorUpgradeModels.emplace_back(wardrobe);
    }
    return looks;
}

void AddSleep(Actor& actor) {
    actor.Sleeper = actor.Object().Add<ActorSleeper>();
    FitWakeUpZone(*actor.Sleeper, 1.5f);
    auto& snores = actor.Object().Add<SleepParticle>();
    snores.Actor = actor;
    snores.Particles = AddEffect(actor.Object(), Effects::Snores(), {0.6, 2.9, 0.3});
}

/// Nothing stops the effect of a scream, so it is a single burst of rings.
Emitter Roar(Color colour) {
    Emitter rings = Effects::SoundWaves(colour);
    rings.PerSecond = 0;
    rings.Burst = 5;
    // The rings leave in one burst, and their different speeds then draw them apart.
    rings.Speed = {1, 5};
    rings.Size *= 2;
    return rings;
}

}  // namespace

Employee& AddEmployee(SceneObject& location, const Vec3& position, const EmployeeId& id, int number) {
    SceneObject& root = AddFacingCamera(location, id.Employee, position);
    auto& hook = root.Add<EmployeeEvent>();
    auto& employee = root.Add<Employee>();
    hook.Employee = employee;
    employee.Id = id;
    employee.Agent = AddLegs(root, GameLayers::Employee, EmployeeSpeed);
    employee.Animator = AddFigure(root, EmployeeOutfit(number), Graphs::ForEmployee()).Animation;
    employee.StayTrigger = AddSensor(root, EmployeeReach, GameLayers::Visitor);
    employee.RoomTrigger = AddSensor(root, 0.1f, GameLayers::Room);
    employee.Inv = root.Add<StackInventory>();
    FitForVisitors(*employee.Inv, {0, 2.25, -0.25});
    return employee;
}

CagedActor AddActor(SceneObject& room, const Vec3& position, const ScarePlace& scare, const Id& id,
                    const std::vector<std::string>& costumes) {
    // At least one costume is required: `at` throws for an empty list. The first one's colour is
    // used for both the fog of the cage and the rings of the scream.
    const Color aura = FindCostume(costumes.at(0)).Aura;
    SceneObject& place = AddFacingCamera(room, "Cage", position);
    // A sibling of the cage and not its child, so the actor can walk off while the bars stay where
    // they are.
    SceneObject& root = AddFacingCamera(room, id.Exhibit, position);
    auto& actor = root.Add<Actor>();
    actor.ActorId = id;
    actor.Cage = AddCage(place, aura);
    actor.Model = root.AddChild("Model");
    actor.ScaleTarget = actor.Model->AddChild("Swell").SetLocalScale(actor.DefaultScale);
    actor.MaxScale = 2.8f;
    // Hangs from the model and not from `ScaleTarget`, so the swelling of the actor does not
    // enlarge the effect as well.
    actor.ParticleSystem = AddEffect(*actor.Model, Roar(aura), {0, 1.1, 0.4});
    ActorUpgrade& looks = AddLooks(actor, costumes);
    actor.Movement = AddMovement(root, GameLayers::Actor, ActorSpeed);
    // Has to follow `AddLooks`, which fills the actor's list of animators.
    actor.Movement->Animators = actor.Animators;
    AddSleep(actor);
    return {{actor, actor.Cage, place, room.AddChild("Scare point", scare.Position).SetLocalRotation(scare.Facing)},
            looks};
}

}  // namespace Content
