/*
 * Closes the panel by its button or after an option that asks for it. Options are subscribed at
 * creation, so rows added later go unheard.
 */
#include "devtools/panel/dev_panel_window.h"

#include "devtools/panel/dev_options.h"

namespace Common {

void DevPanelWindow::Created() {
    CanvasGroupBased::Created();
    CloseButton->OnClick.Add(this, [this] { Enable0(false); });
    for (DevOption* option : Object().GetAllInChildren<DevOption>())
        option->OnPropertyChanged.Add(this, &DevPanelWindow::OptionChanged);
}

void DevPanelWindow::OptionChanged(DevOption& option) {
    if (IsActiveAndEnabled() && option.NeedToHideDevPanel) Enable0(false);
}

}  // namespace Common
