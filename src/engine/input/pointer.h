#pragma once

#include "engine/core/math.h"
#include "engine/fwd.h"

namespace Engine {

/// Lets a component hear a touch that goes down on its object, on a raycast target below it, or on its collider.
/// The nearest object with listeners gets the touch, and keeps it until the finger lifts. Points are screen points.
class PointerListener {
public:
    virtual void PointerDown(Vec2 /*point*/) {}
    virtual void PointerDragged(Vec2 /*point*/) {}
    virtual void PointerExited() {}
    virtual void PointerUp(Vec2 /*point*/) {}
    /// After `PointerUp`, when the finger lifted over the object that it went down on.
    virtual void PointerClicked() {}

protected:
    ~PointerListener() = default;
};

/// The one finger that the game is played with.
namespace Pointer {

/// For the window, and for whoever stands in for a player. They take effect in the next frame, in this order.
void Press(Vec2 point);
void Move(Vec2 point);
void Release();

Vec2 Position();
bool IsDown();
bool WentDownThisFrame();

/// The object of the topmost raycast target at a screen point, or none.
SceneObject* UiAt(Vec2 point);
/// The object that a touch there would go to, or none.
SceneObject* ListenerAt(Vec2 point);

/// For the frame loop.
void Dispatch();

}  // namespace Pointer
}  // namespace Engine
