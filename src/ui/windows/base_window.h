#pragma once

#include <vector>

#include "engine/core/math.h"
#include "ui/buttons/my_button.h"

namespace UI {

/// A pop-up. The component's own object stays on; it is the container that is switched.
class BaseWindow : public Component {
public:
    Event<> OnOpenWindowEvent;
    /// At once, also when the window still takes a moment to shrink away.
    Event<> OnCloseWindowEvent;
    Ref<SceneObject> Container;
    std::vector<Ref<MyButton>> CloseButtons;
    Ref<SceneObject> ScalingTransform;
    bool LockInputOnOpen = false;
    /// Closes as soon as the player touches the joystick.
    bool CloseOnMove = true;
    bool ScaleUpDown = false;
    float TimeScaleUpDown = 0.3f;
    Ease ScaleUpEase = Ease::OutBack;
    Ease ScaleDownEase = Ease::InBack;

    /// False from the moment of `Close`. A closing window takes no presses, so a double tap cannot pay twice.
    bool IsOpen() const { return _isOpen; }
    virtual void Open();
    virtual void Close();

protected:
    void Created() override;
    virtual void ScaleUp();

private:
    void ScaleDown();
    void SetTouchable(bool isTouchable);

    Vec3 _defaultContainerScale{1};
    Tween _opening;
    bool _isOpen = false;
};

}  // namespace UI
