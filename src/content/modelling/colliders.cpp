/*
 * Adds colliders to scene objects: a wall becomes a new child, placed at the centre of a flat area
 * and sized by it, while a trigger goes on the given object itself.
 */
#include "content/modelling/colliders.h"

#include "foundation/game_layers.h"
#include "foundation/helpers/extensions.h"

namespace Content {

Collider& AddWall(SceneObject& parent, const Area& area) {
    SceneObject& wall = parent.AddChild("Wall", ToXZVector3(area.Center()));
    wall.Layer = GameLayers::Wall;
    Collider& collider = wall.Add<Collider>();
    collider.Box = area.Size();
    // Objects on other layers pass through.
    collider.Blocks = LayerMask::Of({GameLayers::Hero});
    return collider;
}

Collider& AddTrigger(SceneObject& object, Layer layer) {
    object.Layer = layer;
    Collider& trigger = object.Add<Collider>();
    trigger.IsTrigger = true;
    return trigger;
}

}  // namespace Content
