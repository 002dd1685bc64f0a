/*
 * A window that can be closed by its button or by using one of its options.
 */
#pragma once

#include "ui/buttons/my_button.h"
#include "ui/windows/fading_panels.h"

namespace Common {

class DevOption;

class DevPanelWindow : public CanvasGroupBased {
public:
    Ref<MyButton> CloseButton;

private:
    void Created() override;
    void OptionChanged(DevOption& option);
};

}  // namespace Common
