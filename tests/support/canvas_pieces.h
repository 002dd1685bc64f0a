/*
 * Adds ready-made canvas objects below a parent; a canvas is a rect of no size at the parent's
 * origin with a Canvas on it.
 */
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/scene/scene_object.h"

namespace Testing {

/// Works below an active parent too, as does `AddCanvas`.
inline Engine::SceneObject& AddUiRect(Engine::SceneObject& parent, Engine::Vec2 at, Engine::Vec2 size,
                                      Engine::Vec2 anchor = {0.5f, 0.5f}) {
    Engine::SceneObject& object = parent.AddChild("Rect", {at, 0});
    // Switched off while it is filled, so that the rect wakes with its size and anchor already
    // set.
    object.SetActive(false);
    auto& rect = object.Add<Engine::UiRect>();
    rect.Size = size;
    rect.Anchor = anchor;
    object.SetActive(true);
    return object;
}

inline Engine::SceneObject& AddCanvas(Engine::SceneObject& parent, int sortOrder = 0) {
    Engine::SceneObject& object = AddUiRect(parent, {}, {});
    object.Add<Engine::Canvas>().SortOrder = sortOrder;
    return object;
}

}  // namespace Testing
