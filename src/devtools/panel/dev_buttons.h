#pragma once

#include "devtools/panel/dev_panel_window.h"
#include "engine/canvas/controls.h"

namespace UI {

class SceneUI;

/// Builds the developer panel on its own canvas, and opens it.
class DevPanelButton : public MyButton {
public:
    Template DevPanelWindowPrefab;
    /// Off, the button switches its object off.
    bool IsEnable = false;

private:
    void Created() override;
    void ClickButton() override;

    Ref<DevPanelWindow> _devPanelWindow;
};

/// Loads one level; only with the template-based level manager.
class DevLoadLevelButton : public MyButton {
public:
    int LevelID = 0;

    void Init(int levelID) { LevelID = levelID; }

private:
    void ClickButton() override;
};

/// Clears the screen for a picture. A touch in the top right corner brings everything back.
class HideAllUIButton : public MyButton {
    void ClickButton() override;
    Routine WatchCorner(Ref<SceneUI> screens);

    RoutineHandle _checkCornerClickLoop;
};

}  // namespace UI

namespace Common {

/// Lets a list choose the level of a `DevLoadLevelButton`.
class LevelDropDownList : public Component {
public:
    Ref<UI::DevLoadLevelButton> DevLoadLevelButton;
    Ref<Dropdown> LevelDropdownList;

private:
    void FirstFrame() override;
};

}  // namespace Common
