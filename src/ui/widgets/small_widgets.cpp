/*
 * Gives small pieces of the interface their behaviour: a count that fades in and out, a view that
 * grows from nothing, a hint that fades at the first touch and a button that hides once pressed.
 * Listeners are attached in `Created`, and a fade switches its object from the completion
 * callback.
 */
#include "ui/widgets/small_widgets.h"

#include <fmt/core.h>

#include "engine/canvas/controls.h"
#include "engine/tweens/tweens.h"
#include "foundation/helpers/canvas_group_extension.h"
#include "ui/input/joystick.h"

namespace UI {

void RoomCapacityWidget::SetCurrentCapacity(int current, int max) {
    Text->Text = fmt::format("{}/{}", current, max);
}

void RoomCapacityWidget::SetActive(bool isActive) {
    const auto fade = isActive ? CanvasGroupExtension::Show : CanvasGroupExtension::Hide;
    fade(*CanvasGroup, ShowHideDuration, 0, {this, [this, isActive] { Object().SetActive(isActive); }});
}

void RoomCapacityView::Created() {
    _defaultScale = Object().LocalScale();
}

void RoomCapacityView::Enabled() {
    Tweens::Scale(Object().SetLocalScale(0), _defaultScale, ScaleTime).SetDelay(ScaleDelay);
}

void DragToMoveWidget::Created() {
    Joystick->OnTapDown.Add(this, &DragToMoveWidget::FadeAway);
}

void DragToMoveWidget::FadeAway() {
    // Unsubscribes first, so that another touch during the 0.2 seconds cannot start a second fade.
    Joystick->OnTapDown.Remove(this, &DragToMoveWidget::FadeAway);
    CanvasGroupExtension::Hide(*CanvasGroup, 0.2f, 0, {this, [this] { Object().SetActive(false); }});
}

void ElevatorButtonWidget::Created() {
    Button->OnClick.Add(this, [this] {
        OnClick();
        SetActive(false);
    });
}

void ElevatorButtonWidget::SetActive(bool isActive) {
    Object().SetActive(isActive);
}

}  // namespace UI
