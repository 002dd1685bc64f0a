/*
 * Opens and closes a pop-up by switching its container, with optional growing and shrinking and an
 * optional lock on the player's input. `_isOpen` flips at the start of both calls, and touches and
 * events follow at once, while a shrinking container goes off only when its tween completes.
 */
#include "ui/windows/base_window.h"

#include "engine/tweens/tweens.h"
#include "foundation/helpers/canvas_group_extension.h"
#include "ui/input/input_manager.h"

namespace UI {

void BaseWindow::Created() {
    for (MyButton* button : CloseButtons) button->OnClick.Add(this, &BaseWindow::Close);
    if (ScalingTransform) _defaultContainerScale = ScalingTransform->LocalScale();
    if (CloseOnMove) InputManager::Instance()->OnMove.Add(this, &BaseWindow::Close);
}

void BaseWindow::Open() {
    const bool wasOpen = std::exchange(_isOpen, true);
    SetTouchable(true);
    Container->SetActive(true);
    if (ScaleUpDown) ScaleUp();
    // Locks only on the change to open, to match the single unlock in `Close`.
    if (LockInputOnOpen && !wasOpen) InputManager::Instance()->Locker.Lock(*this);
    OnOpenWindowEvent();
}

void BaseWindow::Close() {
    if (!std::exchange(_isOpen, false)) return;
    SetTouchable(false);
    ScaleUpDown ? ScaleDown() : Container->SetActive(false);
    if (LockInputOnOpen) InputManager::Instance()->Locker.UnLock(*this);
    OnCloseWindowEvent();
}

void BaseWindow::ScaleUp() {
    if (_opening.IsActive()) return;
    // Ends a shrink still under way, whose completion would switch the reopened container off.
    Tweens::Kill(ScalingTransform->SetLocalScale(0));
    _opening = Tweens::Scale(*ScalingTransform, _defaultContainerScale, TimeScaleUpDown).SetEase(ScaleUpEase);
}

void BaseWindow::ScaleDown() {
    const auto putAway = [this] {
        Container->SetActive(false);
        ScalingTransform->SetLocalScale(_defaultContainerScale);
    };
    Tweens::Kill(*ScalingTransform);
    Tweens::Scale(*ScalingTransform, 0, TimeScaleUpDown).SetEase(ScaleDownEase).OnComplete({this, putAway});
}

void BaseWindow::SetTouchable(bool isTouchable) {
    CanvasGroup* group = Container->Get<CanvasGroup>();
    CanvasGroupExtension::SetTouchable(group ? *group : Container->Add<CanvasGroup>(), isTouchable);
}

}  // namespace UI
