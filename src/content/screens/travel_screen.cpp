/*
 * Builds the travel window and the template for its location rows. AddTravelWindow hands the
 * window a container and the template; BuildRow lays out one row and gives its widget the labels
 * and buttons, and LocationPicture fills in the picture when the row is created.
 */
#include "content/screens/travel_screen.h"

#include "content/kit/windows.h"
#include "economy/income/travel_and_income_widget.h"

namespace Content {
namespace {

using namespace Palette;

const Vec2 RowSize{446, 142};
const Box RightButton{{148, -24}, {124, 62}};

/// Shows the location by its first room.
class LocationPicture : public Component {
public:
    Ref<TravelAndIncomeWidget> Row;
    Ref<Image> Picture;

private:
    // BuildRow assigns Row and Picture after adding the component, so this relies on running
    // later, once Row knows its location. The padlock covers a location without rooms, where
    // front() would be undefined.
    void Created() override {
        const std::vector<RoomDef>& rooms = Row->Def().RoomDefs;
        Picture->Picture = rooms.empty() ? "🔒" : rooms.front().Icon;
    }
};

TravelButton& AddTravelButton(SceneObject& row, std::string name, Color colour, const Box& box) {
    Image& face = AddSolid(row, Sprites::Key(colour), box);
    face.Object().Name = std::move(name);
    auto& button = face.Object().Add<TravelButton>();
    button.Face = face;
    // Taken from the face just made, so going back to the default restores the same colour.
    button.DefaultSprite = face.Picture;
    button.DisabledSprite = Sprites::Key(Sprites::Unavailable);
    return button;
}

void BuildRow(SceneObject& root) {
    root.Add<UiRect>().Size = RowSize;
    AddImage(root, Sprites::Card(), Box::Fill());
    auto& row = root.Add<TravelAndIncomeWidget>();
    row.LocationProgressText = AddLeftLabel(root, "", 26, {{32, 40}, {352, 34}});
    auto& picture = root.Add<LocationPicture>();
    picture.Row = row;
    picture.Picture = AddImage(root, {}, {{-180, 39}, {46, 46}});

    SceneObject& income = AddImage(root, Sprites::Well(), {{-134, -23}, {150, 62}}).Object();
    AddImage(income, "💵", {{-46, 1}, {42, 42}});
    row.CurrentIncomeText = AddLabel(income, "", 28, {{24, 9}, {90, 30}}, Slime);
    AddLabel(income, "INCOME", 15, {{24, -16}, {90, 18}}, Lilac);

    row.CollectButton = AddTravelButton(root, "Collect", Orange, {{13, -24}, {134, 62}});
    AddLabel(row.CollectButton->Object(), "COLLECT", 23, {{0, 5}, {112, 28}});
    row.TimeLeftText = AddLabel(row.CollectButton->Object(), "", 20, {{0, -23}, {124, 26}}, Lemon);
    row.GoButton = AddTravelButton(root, "Go", Blue, RightButton);
    row.GoButtonText = AddCaption(row.GoButton->Object(), "");
    // Spans 42 to 210, over Go at 86 to 210 and the end of Collect at -54 to 80, so it has to be
    // shown in their place, not beside them.
    row.BuyButton = AddTravelButton(root, "Buy", Sprites::Confirm, {{126, -24}, {168, 62}});
    AddImage(row.BuyButton->Object(), "💵", {{-52, 4}, {38, 38}});
    row.BuyButtonText = AddLabel(row.BuyButton->Object(), "", 28, {{20, 3}, {100, 34}});
}

}  // namespace

TravelAndIncomeWindow& AddTravelWindow(SceneObject& windows) {
    auto& window = AddWindow<TravelAndIncomeWindow>(windows, "Travel");
    window.WidgetsContainer = AddRowList(AddFrame(window, {"TRAVEL", {490, 656}, Blue}));
    window.WidgetPrefab = Template("Location row", BuildRow);
    return window;
}

}  // namespace Content
