/*
 * Builds round trigger areas on the floor, and extends one with the components that notice the
 * hero.
 */
#include "content/exhibits/chore_zone.h"

#include "content/modelling/colliders.h"
#include "foundation/game_layers.h"
#include "locations/rooms/hero_trigger.h"

namespace Content {

SceneObject& AddRoundZone(SceneObject& parent, std::string name, const Vec3& position, float radius) {
    SceneObject& zone = parent.AddChild(std::move(name), position);
    AddTrigger(zone, GameLayers::Zone).Radius = radius;
    return zone;
}

HeroTrigger& AddChoreZone(SceneObject& parent, const Vec3& position, float radius) {
    SceneObject& zone = AddRoundZone(parent, "Chore zone", position, radius);
    CollisionChecker& checker = zone.Add<CollisionChecker>();
    HeroTrigger& trigger = zone.Add<HeroTrigger>();
    // The checker sits on the same object as the collider. The trigger has to be given it here,
    // since nothing else in this function joins the two.
    trigger.Checker = checker;
    return trigger;
}

}  // namespace Content
