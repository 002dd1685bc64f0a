/*
 * Developer buttons that open the panel, load a level and hide the interface, with a list that
 * sets which level to load. Each click runs the base button's handling before its own action. The
 * list and the load button look up the same template-based manager, and without one they leave
 * levels alone.
 */
#include "devtools/panel/dev_buttons.h"

#include <algorithm>

#include "devtools/panel/dev_options.h"
#include "engine/run.h"
#include "foundation/data/statistics.h"
#include "locations/levels/level_screens.h"

namespace UI {
namespace {

constexpr float CornerShare = 0.2f;

Ref<PrefabBasedLevelManager> FindTemplateManager() {
    const auto* controller = Scenes::Find<LevelManagerController>();
    return controller ? controller->PrefabBasedLevelManager() : nullptr;
}

bool IsInTopRightCorner(Vec2 point) {
    const Vec2 screen = Run::Current().ScreenSize();
    // On a screen of 1000 by 500 the share is 100 on both axes, so the corner begins beyond x 900
    // and y 400. Using the shorter side keeps it square in either orientation.
    const Vec2 corner = screen - std::min(screen.x, screen.y) * CornerShare;
    return point.x > corner.x && point.y > corner.y;
}

}  // namespace

void DevPanelButton::Created() {
    // Returning here skips the base setup too, and no panel is built.
    if (!IsEnable) return Object().SetActive(false);
    MyButton::Created();
    // With no canvas above the button there is no panel, which is why a click checks for one.
    if (const Canvas* canvas = Object().GetInParents<Canvas>())
        _devPanelWindow = DevPanelWindowPrefab.Instantiate(&canvas->Object()).Get<DevPanelWindow>();
}

void DevPanelButton::ClickButton() {
    MyButton::ClickButton();
    if (IsEnable && _devPanelWindow) _devPanelWindow->Enable0(true);
}

void DevLoadLevelButton::ClickButton() {
    MyButton::ClickButton();
    const Ref<PrefabBasedLevelManager> manager = FindTemplateManager();
    if (!manager) return;
    Statistics::SetCurrentLevelIndex(LevelID + 1);
    manager->LoadLevel(LevelID);
}

void HideAllUIButton::ClickButton() {
    MyButton::ClickButton();
    auto* screens = Scenes::Find<SceneUI>();
    if (!screens) return;
    if (auto* panel = Object().GetInParents<DevPanelWindow>()) panel->Enable(false, 0, 0);
    screens->SetActiveAllWindow(false);
    // The screens host the watcher, because this button may just have been switched off with them.
    screens->RestartRoutine(_checkCornerClickLoop, WatchCorner(screens));
}

Routine HideAllUIButton::WatchCorner(Ref<SceneUI> screens) {
    do {
        // The wait comes before the first test, so a press in the frame of the click itself does
        // not end the hiding.
        co_await NextFrame();
    } while (!Pointer::WentDownThisFrame() || !IsInTopRightCorner(Pointer::Position()));
    screens->SetActiveAllWindow(true);
}

}  // namespace UI

namespace Common {

// Not at creation: the controller may be created later, and has no manager until then.
void LevelDropDownList::FirstFrame() {
    const Ref<PrefabBasedLevelManager> manager = FindTemplateManager();
    if (!manager) return;
    LevelDropdownList->SetOptions(NumberedLevels(*manager));
    // The chosen index serves directly as LevelID, because NumberedLevels counts from 0: "Level 2"
    // is the third entry and gives 2.
    LevelDropdownList->OnValueChanged.Add(DevLoadLevelButton, &DevLoadLevelButton::Init);
}

}  // namespace Common
