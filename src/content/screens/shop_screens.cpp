/*
 * Builds the shop windows and enters them into the UI registry. The props window gets a row
 * template and a list to hold the rows, whereas the improvements windows get their rows here, one
 * for each stat in the definitions. Both kinds of row share DressRow and the same boxes, so
 * changing those moves both. The definitions must be loaded before AddShopScreens runs, as it
 * reads them at once.
 */
#include "content/screens/shop_screens.h"

#include "content/kit/windows.h"
#include "economy/improvements/improvement_widget.h"
#include "economy/improvements/improvements_window.h"
#include "economy/upgrades/room_upgrade_props_window.h"

namespace Content {
namespace {

using namespace Palette;

constexpr float WindowWidth = 470;
const Vec2 RowSize{426, 108};
// Measured from the right edge: the button spans 272 to 412 of the row's 426, which leaves 12
// after the title and note, whose boxes end at 260.
const Box RowButton{{-84, 2}, {140, 68}, Anchors::Right};
const Box RowTitle{{184, 19}, {152, 34}, Anchors::Left};
const Box RowNote{{184, -18}, {152, 26}, Anchors::Left};

/// Makes `row` a card, and returns its icon.
Image& DressRow(SceneObject& row) {
    row.Add<UiRect>().Size = RowSize;
    AddImage(row, Sprites::Card(), Box::Fill());
    SceneObject& well = AddImage(row, Sprites::Well(), {{56, 2}, {82, 82}, Anchors::Left}).Object();
    return AddImage(well, {}, Box::Fill(9));
}

void BuildPropsRow(SceneObject& root) {
    auto& row = root.Add<ExhibitUpgradeButtonWidget>();
    row.Icon = DressRow(root);
    row.IncomeText = AddLeftLabel(root, "", 34, RowTitle, Slime);
    AddLeftLabel(root, "from each visitor", 19, RowNote);
    row.GetButton = AddTextButton(root, "Get", "", Sprites::Confirm, RowButton);
    // The very image the button is drawn with, so that changing its sprite changes the button.
    row.ButtonImage = row.GetButton->Image();
    row.ButtonSpriteGrey = Sprites::Key(Sprites::Unavailable);
}

RoomUpgradePropsWindow& AddPropsWindow(SceneObject& canvas) {
    auto& window = AddWindow<RoomUpgradePropsWindow>(canvas, "Props window");
    window.WidgetContainer = AddRowList(AddFrame(window, {"PICK A SCARE", {WindowWidth, 440}}));
    window.WidgetPrefab = Template("Props row", BuildPropsRow);
    return window;
}

// `Widget` decides whose improvement the row is for; it must have the fields set below, as the
// layout is the same for the hero and the staff.
template <class Widget>
void AddImprovementRow(SceneObject& list, const ImprovementDef& def) {
    SceneObject& root = list.AddChild(def.Name);
    DressRow(root).Picture = def.Icon;
    AddLeftLabel(root, def.Name, 27, RowTitle);
    auto& row = root.Add<Widget>();
    row.Improvement = def.ID;
    row.ItemCanvasGroup = root.Add<CanvasGroup>();
    row.LevelText = AddLeftLabel(root, "", 23, RowNote, Gold);
    row.BuyButton = AddPlainButton(root, "Buy", Sprites::Confirm, RowButton);
    SceneObject& key = row.BuyButton->Object();
    row.ButtonImage = key.Get<Image>();
    row.ButtonDefaultSprite = Sprites::Key(Sprites::Confirm);
    row.ButtonDisableSprite = Sprites::Key(Sprites::Unavailable);
    AddImage(key, "💵", {{-39, 3}, {36, 36}});
    row.PriceText = AddLabel(key, "", 28, {{20, 3}, {78, 34}});
}

// A table without stats gives a window with an empty list.
template <class Widget>
ImprovementsWindow& AddImprovementsWindow(SceneObject& canvas, ImprovementWindowType type, const ImprovementsDef& table,
                                          const std::string& title, Color accent) {
    auto& window = AddWindow<ImprovementsWindow>(canvas, "Improvements window");
    window.Type = type;
    SceneObject& list = AddRowList(AddFrame(window, {title, {WindowWidth, 300}, accent}));
    for (const ImprovementDef& def : table.Stats) AddImprovementRow<Widget>(list, def);
    return window;
}

}  // namespace

void AddShopScreens(SceneObject& canvas, UIManager& registry) {
    const DefsFacade& defs = DefsFacade::I();
    registry.RoomUpgradePropsWindow = AddPropsWindow(canvas);
    // Braced elements are evaluated from left to right, so the hero's window is created before the
    // staff's.
    registry.ImprovementsWindows = {
        AddImprovementsWindow<HeroImprovementWidget>(canvas, ImprovementWindowType::Hero, defs.HeroImprovements,
                                                     "TRAIN YOURSELF", Magenta),
        AddImprovementsWindow<EmployeeImprovementWidget>(canvas, ImprovementWindowType::Employee,
                                                         defs.EmployeeImprovements, "TRAIN THE STAFF", Teal),
    };
}

}  // namespace Content
