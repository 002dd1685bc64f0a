#pragma once

#include <string>

#include "engine/canvas/graphics.h"
#include "engine/core/event.h"
#include "engine/tweens/tween.h"
#include "foundation/namespaces.h"

namespace UI {

/// The button that every window uses. Its object also has a `Button`, and usually an `Image`.
class MyButton : public Component {
public:
    /// An accepted click.
    Event<> OnClick;
    float ScalerDuration = 0.25f;
    Ref<Label> Text;
    Color DisabledColor{0.5f, 0.5f, 0.5f, 1};

    bool IsInteractable() const { return _interactable; }
    /// Off, it looks grey and ignores clicks.
    void SetInteractable(bool isInteractable);
    /// At once, by its scale.
    void Show(bool enable);
    void AnimateShow();
    void Bounce();
    void SetText(std::string text);
    Ref<Engine::Image> Image() const;

protected:
    void Created() override;
    virtual void ClickButton();

private:
    Tween _scalerTween;
    bool _interactable = true;
};

}  // namespace UI
