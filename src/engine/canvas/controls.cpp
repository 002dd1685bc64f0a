/*
 * Runs buttons and dropdowns. A click raises OnClick only if the button and the groups above it
 * allow it; a dropdown uses such clicks to toggle its list and to choose a row.
 */
#include "engine/canvas/controls.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics.h"

namespace Engine {

bool Button::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const CanvasGroup* group = object->Get<CanvasGroup>();
        if (group && !group->Interactable) return false;
    }
    return Interactable;
}

void Button::PointerClicked() {
    if (IsInteractable()) OnClick();
}

void Dropdown::Created() {
    List->SetActive(false);
    Opener->OnClick.Add(this, [this] { List->SetActive(!List->IsActiveSelf()); });
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    _value = 0;
    Caption->Text = _options.empty() ? "" : _options.front();
    for (SceneObject* row : List->Children()) row->Destroy();
    for (int index = 0; index < std::ssize(_options); ++index) {
        const SceneObject& row = Row.Instantiate(List);
        row.GetInChildren<Label>()->Text = _options[index];
        // Each row captures its own index by value, so it still knows its option after the loop.
        row.GetInChildren<Button>()->OnClick.Add(this, [this, index] { Choose(index); });
    }
}

void Dropdown::Choose(int index) {
    // An index out of range throws here, before anything changes.
    Caption->Text = _options.at(index);
    List->SetActive(false);
    // Choosing the current option again closes the list without an event.
    if (std::exchange(_value, index) != index) OnValueChanged(index);
}

}  // namespace Engine
