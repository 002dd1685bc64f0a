/*
 * Rows of the developer panel: one toggles the frame rate counter, the other loads a level picked
 * from a list. On its first frame a row runs Init, which finds its objects and connects its
 * controls, and then UpdateFields, which relies on what Init found.
 */
#include "devtools/panel/dev_options.h"

#include "foundation/data/statistics.h"

namespace Common {

void DevOption::FirstFrame() {
    Init();
    UpdateFields();
}

void FpsCounterDevOption::Init() {
    _fpsCounter = Scenes::Find<FpsCounter>();
    ShowState();
    SwitchButton->OnClick.Add(this, &FpsCounterDevOption::Toggle);
}

void FpsCounterDevOption::Toggle() {
    if (!_fpsCounter) return;
    _fpsCounter->SetActiveFpsCounter(!_fpsCounter->IsShow());
    ShowState();
}

void FpsCounterDevOption::ShowState() {
    ToggleText->Text = _fpsCounter && _fpsCounter->IsShow() ? "Hide FPS counter" : "Show FPS counter";
}

void LoadLevelDevOption::Init() {
    _levelManagerController = Scenes::Find<LevelManagerController>();
    // Until a choice is made the index stays 0, the first entry.
    DropDown->OnValueChanged.Add(this, [this](int index) { _currentLevelIndex = index; });
    ConfirmationButton->OnClick.Add(this, &LoadLevelDevOption::Load);
}

void LoadLevelDevOption::UpdateFields() {
    if (!_levelManagerController) return DropDown->SetOptions({});
    const Ref<SceneBasedLevelManager> scenes = _levelManagerController->SceneBasedLevelManager();
    // Levels kept as scenes are listed by name, others by number.
    DropDown->SetOptions(scenes ? scenes->ScenesContainer->GetActiveSceneNames()
                                : NumberedLevels(*_levelManagerController->Current()));
}

void LoadLevelDevOption::Load() {
    // UpdateFields leaves the list empty when there is no controller, so this check also keeps the
    // calls below from a null one.
    if (DropDown->Options().empty()) return;
    // Announced before the load, so a panel that listens can start hiding first.
    ChangeProperty();
    Statistics::SetCurrentLevelIndex(_currentLevelIndex);
    _levelManagerController->Current()->LoadLevel(_currentLevelIndex);
}

std::vector<std::string> NumberedLevels(const LevelManagerBase& manager) {
    std::vector<std::string> names;
    for (int index = 0; index < manager.LevelCount(); ++index) names.push_back("Level " + std::to_string(index));
    return names;
}

}  // namespace Common
