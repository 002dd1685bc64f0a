/*
 * Puts a small placeholder into the scene, which builds the developer tools on the first frame if
 * the settings allow it. The tools consist of debug components and a canvas with a version label
 * and a button, and that button holds a second template for the panel itself. The panel is a
 * prompt filled row by row: each helper takes a row number, splits the row into equal cells and
 * links its buttons to the debug component that does the work.
 */
#include "content/devtools/dev_tools.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/hud/hud_layout.h"
#include "content/kit/windows.h"
#include "devtools/debug_components.h"
#include "devtools/editor/analytics_events_loader.h"
#include "devtools/panel/dev_buttons.h"
#include "devtools/panel/dev_options.h"
#include "foundation/helpers/canvas_group_extension.h"
#include "services/settings/my_build_settings.h"

namespace Content {
namespace {

constexpr float RowWidth = 400;
constexpr float KeyHeight = 56;
constexpr Color KeyColour = Palette::Blue;

/// Waits for the first frame, by which time the settings file has been read.
class DevToolsPlace : public Component {
public:
    // Has to be set before the first frame, which is when it is read.
    Template Tools;

private:
    void FirstFrame() override {
        if (MyBuildSettings::DevPanel()) Tools.Instantiate(&Object());
    }
};

/// One of `count` equal places in a row of the panel.
Box Cell(int row, int column = 0, int count = 1) {
    // The cells share the row's width around its middle. Row 1, column 1 of 2 has a pitch of 200,
    // so x = 1.5 * 200 - 200 = 100, y = -82 - 66 = -148, and the width is 194, which leaves a gap
    // of 6.
    const float pitch = RowWidth / static_cast<float>(count);
    const Vec2 at{(static_cast<float>(column) + 0.5f) * pitch - RowWidth / 2, -82 - static_cast<float>(row) * 66};
    return {at, {pitch - 6, KeyHeight}, Anchors::Top};
}

template <class Kind = MyButton>
Kind& AddKey(SceneObject& body, const std::string& caption, const Box& box, Color colour = KeyColour) {
    return AddTextButton<Kind>(body, caption, caption, colour, box);
}

// Assembles the closed button, the list that hangs from its lower edge, and the template for one
// row of that list. The list gets no height here, since the number of levels is not known yet.
Dropdown& AddDropdown(SceneObject& body, const Box& box) {
    SceneObject& object = AddRect(body, "List of levels", box);
    auto& dropdown = object.Add<Dropdown>();
    dropdown.Opener = AddPlainButton(object, "Choose level", Sprites::Neutral, {{}, box.Size});
    dropdown.Caption = AddCaption(dropdown.Opener->Object(), "");
    dropdown.List = AddRect(object, "Levels", {{}, {box.Size.x, 0}, Anchors::Bottom});
    dropdown.List->Add<StackLayout>();
    // The size is captured by value because the template can run long after `box` is gone.
    dropdown.Row = Template("Level row", [size = box.Size](SceneObject& row) {
        row.Add<UiRect>().Size = size;
        AddCaption(AddPlainButton(row, "Level", Palette::Plum, {{}, size}).Object(), "");
    });
    return dropdown;
}

void AddFpsOption(SceneObject& body, int row) {
    MyButton& button = AddKey(body, "FPS counter", Cell(row));
    auto& option = button.Object().Add<FpsCounterDevOption>();
    option.SwitchButton = button;
    option.ToggleText = button.Text;
}

// The option sits on the panel's body and not on a button, since it joins two controls: the list
// on the left and the confirming button on the right.
void AddLevelOption(SceneObject& body, int row) {
    auto& option = body.Add<LoadLevelDevOption>();
    option.NeedToHideDevPanel = true;
    option.ConfirmationButton = AddKey(body, "Load level", Cell(row, 1, 2));
    option.DropDown = AddDropdown(body, Cell(row, 0, 2));
}

void AddMoneyCheats(SceneObject& body, int row) {
    int column = 0;
    for (const int value : {100, 1000, 50000}) {
        // The 3 is the length of the list above and has to change with it, or the keys no longer
        // fill the row. The same goes for the 4 in the time scales.
        MyButton& button = AddKey(body, fmt::format("+{}", value), Cell(row, column++, 3), Sprites::Confirm);
        auto& cheat = button.Object().Add<CheatMoney>();
        cheat.Button = button;
        cheat.Value = value;
    }
}

void AddTimeScales(SceneObject& body, int row) {
    auto& changer = body.Add<DebugTimeScaleChanger>();
    int column = 0;
    for (const float scale : {0.5f, 1.f, 2.f, 4.f}) {
        // One changer serves all four keys. Each handler refers to that component but copies its
        // own scale, because the loop variable ends with each round.
        AddKey(body, fmt::format("x{}", scale), Cell(row, column++, 4), Palette::Teal)
            .OnClick.Add(&changer, [&changer, scale] { changer.SetTimeScale(scale); });
    }
}

void AddJourneys(SceneObject& body, int row) {
    const auto& locations = DefsFacade::I().LocationDefs;
    const auto isOpen = [](const LocationDef& location) { return !location.Locked; };
    // Counted beforehand, because the width of every key depends on how many there are. With no
    // open location the loop adds no key, so `Cell` never divides by zero.
    const auto count = static_cast<int>(std::ranges::count_if(locations, isOpen));
    int column = 0;
    for (const LocationDef& location : locations) {
        if (!isOpen(location)) continue;
        MyButton& button = AddKey(body, location.ID, Cell(row, column++, count), Palette::Orange);
        auto& loader = button.Object().Add<DebugLocationLoader>();
        loader.LocationId = location.ID;
        button.OnClick.Add(&loader, &DebugLocationLoader::UploadTheSelectedLocation);
    }
}

void BuildPanel(SceneObject& root) {
    root.Add<UiRect>().Stretch = {1, 1};
    CanvasGroupExtension::Set(root.Add<CanvasGroup>(), 0, false, false);
    // The last of the six rows lies at y = -412. A seventh would land at -478, beyond the prompt's
    // height of 470, so a new row needs a taller prompt.
    const Prompt frame = AddPrompt(root, {"Developer", {450, 470}, KeyColour});
    root.Add<DevPanelWindow>().CloseButton = frame.CloseButton;
    AddFpsOption(frame.Body, 0);
    AddMoneyCheats(frame.Body, 2);
    AddTimeScales(frame.Body, 3);
    AddJourneys(frame.Body, 4);
    AddKey<HideAllUIButton>(frame.Body, "Hide the interface", Cell(5));
    // Last, so that its list unfolds over the rows below.
    AddLevelOption(frame.Body, 1);
}

void BuildTools(SceneObject& root) {
    auto& counter = root.Add<FpsCounter>();
    counter.Readout = root.AddChild("Frame read-out");
    counter.Readout->Add<Fps>();
    root.Add<DebugBuying>();
    root.Add<AnalyticsEventsLoader>().Tutor = "Tutor:0-7:GameStarted to Tutor:7-7:TutorPassed";

    SceneObject& canvas = AddScreenCanvas(root, "Canvas", SortOrders::DevTools);
    Label& version = AddLabel(canvas, "", 18, {{0, 76}, {160, 24}, Anchors::Bottom});
    version.Object().Add<VersionShower>().VersionText = version;
    auto& button =
        AddIconButton<DevPanelButton>(canvas, "Developer", "🛠", {{38, 0}, {56, 56}, Anchors::Left}, KeyColour);
    button.IsEnable = true;
    button.DevPanelWindowPrefab = Template("Developer panel", BuildPanel);
}

}  // namespace

// Both levels are templates, so with the setting off the scene gains nothing but the placeholder
// object.
void AddDevTools(SceneObject& scene) {
    scene.AddChild("Developer tools").Add<DevToolsPlace>().Tools = Template("Tools", BuildTools);
}

}  // namespace Content
