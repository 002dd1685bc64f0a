#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/scene/template.h"

namespace Engine {

/// Answers clicks on the raycast targets of its object and those below it. It is drawn darker while it is held.
class Button : public Component, public PointerListener {
public:
    Event<> OnClick;
    bool Interactable = true;

    /// Its own flag, and that of every group above it.
    bool IsInteractable() const;
    bool IsHeld() const { return _isHeld; }

private:
    void Disabled() override { _isHeld = false; }
    void PointerDown(Vec2) override { _isHeld = IsInteractable(); }
    void PointerUp(Vec2) override { _isHeld = false; }
    void PointerExited() override { _isHeld = false; }
    void PointerClicked() override;

    bool _isHeld = false;
};

/// A button that unfolds a list to choose from.
class Dropdown : public Component {
public:
    Event<int> OnValueChanged;
    Ref<Button> Opener;
    Ref<Label> Caption;
    /// The parent of the rows; each row holds a `Button` and a `Label`.
    Ref<SceneObject> List;
    Template Row;

    const std::vector<std::string>& Options() const { return _options; }
    /// Goes back to the first option without an event.
    void SetOptions(std::vector<std::string> options);
    void Choose(int index);

private:
    void Created() override;

    std::vector<std::string> _options;
    int _value = 0;
};

}  // namespace Engine
