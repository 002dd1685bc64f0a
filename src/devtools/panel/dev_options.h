#pragma once

#include "devtools/readouts.h"
#include "engine/canvas/controls.h"
#include "locations/levels/level_managers.h"
#include "ui/buttons/my_button.h"

namespace Common {

/// One row of the developer panel.
class DevOption : public Component {
public:
    Event<DevOption&> OnPropertyChanged;
    /// The panel hides when this option has been used.
    bool NeedToHideDevPanel = false;

protected:
    virtual void Init() {}
    virtual void UpdateFields() {}
    void ChangeProperty() { OnPropertyChanged(*this); }

private:
    void FirstFrame() override;
};

class FpsCounterDevOption : public DevOption {
public:
    Ref<MyButton> SwitchButton;
    Ref<Label> ToggleText;

private:
    void Init() override;
    void Toggle();
    void ShowState();

    Ref<FpsCounter> _fpsCounter;
};

class LoadLevelDevOption : public DevOption {
public:
    Ref<Dropdown> DropDown;
    Ref<MyButton> ConfirmationButton;

private:
    void Init() override;
    void UpdateFields() override;
    void Load();

    Ref<LevelManagerController> _levelManagerController;
    int _currentLevelIndex = 0;
};

/// "Level 0", "Level 1" and so on, for a list to choose from.
std::vector<std::string> NumberedLevels(const LevelManagerBase& manager);

}  // namespace Common
