#pragma once

#include "engine/canvas/canvas.h"
#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "foundation/namespaces.h"

namespace InputLogic {

/// An on-screen stick that appears under the finger. Its object is the area that takes the touch.
class Joystick : public Component, public PointerListener {
public:
    enum class AxisOptions { Both, Horizontal, Vertical };

    Event<> OnTapDown;
    Event<> OnTapUp;
    Ref<UiRect> Background;
    Ref<SceneObject> Handle;
    Ref<Engine::CanvasGroup> CanvasGroup;
    float HandleRange = 1;
    float DeadZone = 0;
    AxisOptions Axes = AxisOptions::Both;
    /// A snapped axis reads -1, 0 or 1.
    bool SnapX = false;
    bool SnapY = false;

    /// At most 1 long.
    Vec2 Direction() const;
    Vec2 PosTapDown() const { return _posTapDown; }
    /// Zero while no finger is down.
    Vec2 CurrentPosition() const { return _currentTapPos; }
    /// Centres the stick. A finger that is still down steers again as soon as it moves.
    void Centre();

private:
    void FirstFrame() override;
    void PointerDown(Vec2 point) override;
    void PointerDragged(Vec2 point) override;
    void PointerUp(Vec2 point) override;

    Vec2 _input;
    Vec2 _posTapDown;
    Vec2 _currentTapPos;
};

}  // namespace InputLogic
