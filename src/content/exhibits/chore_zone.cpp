#include "content/exhibits/chore_zone.h"

#include "foundation/game_layers.h"
#include "locations/rooms/hero_trigger.h"

namespace Content {

HeroTrigger& AddChoreZone(SceneObject& parent, const Vec3& position, float radius) {
    SceneObject& zone = parent.AddChild("Chore zone", position);
    zone.Layer = GameLayers::Zone;
    Collider& collider = zone.Add<Collider>();
    collider.Radius = radius;
    collider.IsTrigger = true;
    CollisionChecker& checker = zone.Add<CollisionChecker>();
    HeroTrigger& trigger = zone.Add<HeroTrigger>();
    trigger.Checker = checker;
    return trigger;
}

}  // namespace Content
