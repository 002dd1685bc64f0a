/*
 * Builds the profile window with its reviews page and its leaderboard page, and the button on the
 * heads-up display that opens it. The pages hang at the same place below the tab buttons, and
 * RowBox spaces the rows of both. Review cards are not built here but from a template, while the
 * seven leaderboard rows are made at once and handed to the board. AddProfileWindow ties the parts
 * together and points the window's notifications at badges that already sit on the buttons.
 */
#include "content/screens/profile_screen.h"

#include "content/hud/hud_layout.h"
#include "content/kit/windows.h"
#include "ui/visuals/scene_visuals.h"

namespace Content {
namespace {

using namespace Palette;

const Vec2 WindowSize{480, 620};
constexpr float RowWidth = 436;
constexpr float RowSpacing = 8;
/// From the top of the window.
constexpr float TabsBottom = 116;
constexpr float ReviewHeight = 118;
constexpr float RankHeight = 62;
// Seven rows of 62 with six gaps of 8 take 482 of the 504 below the tabs. An eighth would run out
// of the window.
constexpr int RankRows = 7;

/// The place of a row in a list that starts at the top of its parent.
Box RowBox(int index, float height) {
    // Boxes are placed by their centres and y points up. At a height of 118, row 0 lies at -59 and
    // row 1 at -185, which is 118 + 8 further down.
    return {{0, -height / 2 - (height + RowSpacing) * static_cast<float>(index)}, {RowWidth, height}, Anchors::Top};
}

// The page has no height, so its top edge is a line just under the tabs, and rows anchored to the
// top count down from there.
SceneObject& AddPage(SceneObject& body, std::string name) {
    return AddRect(body, std::move(name), {{0, -TabsBottom}, {RowWidth, 0}, Anchors::Top});
}

UINotification& AddNotification(SceneObject& parent) {
    SceneObject& badge = AddBadge(parent).Object();
    auto& notification = badge.Add<UINotification>();
    notification.Scaler = badge.Add<ScaleUpDown>();
    notification.Scaler->ScaleSpeed = 0.6f;
    return notification;
}

// The inactive picture also sets the button's size and its first look, so a tab appears unselected
// until something switches it.
TabButton& AddTabButton(SceneObject& body, std::string name, std::string caption, float x) {
    const Sprite inactive = Sprites::Tab(false);
    auto& button =
        AddButton<TabButton>(body, std::move(name), inactive, {{x, -78}, inactive.NativeSize(), Anchors::Top});
    button.InactiveTab = inactive;
    button.ActiveTab = Sprites::Tab(true);
    button.Text = AddCaption(button.Object(), std::move(caption));
    button.UINotification = AddNotification(button.Object());
    return button;
}

// The gold stars lie exactly over the iron ones, so iron shows wherever the gold is cut short.
// Five stars at a height of 28 make a row of 140. The number begins 6 beyond the row's right end.
StarScore AddStars(SceneObject& parent, const Vec2& at, float height) {
    SceneObject& row = AddImage(parent, Sprites::Stars(Iron), {at, {5 * height, height}}).Object();
    return {AddImage(row, Sprites::Stars(Gold), Box::Fill()),
            AddLeftLabel(row, "", height * 0.76f, {{height + 6, -1}, {2 * height, height}, Anchors::Right}, Gold)};
}

/// The better the review, the more frightened its writer.
class ReviewerFace : public Component {
public:
    Ref<Review> Card;
    Ref<Image> Face;

private:
    // Waits for the first frame, so the card can be given its review after it has been created
    // from the template.
    void FirstFrame() override {
        constexpr std::array Faces{"🥱", "😐", "😬", "😨", "😱"};
        // The rating is taken as a share from 0 to 1. At 0.8 it gives 4, so index 3, the fourth
        // face; 0 is lifted to 1 and gives the first. A rating well above 1 would read past the
        // end.
        Face->Picture = Faces[std::max(RoundToInt(Card->RatingValue() * Faces.size()), 1) - 1];
    }
};

// Runs as a template on a bare root, so the root needs its own rectangle. Its size equals that of
// the wells in the list, which is what lets a card cover one.
void BuildReviewCard(SceneObject& root) {
    root.Add<UiRect>().Size = {RowWidth, ReviewHeight};
    AddImage(root, Sprites::Card(), Box::Fill());
    auto& card = root.Add<Review>();
    auto& reviewer = root.Add<ReviewerFace>();
    reviewer.Card = card;
    reviewer.Face = AddImage(AddImage(root, Sprites::Well(), {{-164, 2}, {80, 88}}).Object(), {}, {{}, {58, 58}});
    card.Stars = AddStars(root, {-46, 29}, 28);
    card.ReviewText = AddLeftLabel(root, "", 21, {{46, -22}, {312, 52}});
    card.RemoveReviewButton = AddTextButton(root, "Remove", "🎬 REMOVE", Sprites::Advertised, {{144, 30}, {130, 48}});
}

// The bar and the button share the right end of the summary: the bar spans 82 to 178 and the
// button 83 to 209. Shown together, the button would hide the bar, so the tab is given a handle on
// each.
void AddPresent(ProfileTab& tab, SceneObject& summary) {
    tab.PresentBarContainer = AddRect(summary, "Present bar", {{142, 0}, {}});
    tab.PresentBar = AddBar(*tab.PresentBarContainer, Magenta, {{-12, 0}, {96, 26}});
    AddImage(*tab.PresentBarContainer, "🎁", {{42, 2}, {46, 46}});
    tab.Glow = AddRays(summary, {{146, 0}, Vec2(170)});
    tab.PresentButton = AddTextButton(summary, "Present", "🎁 OPEN", Sprites::Confirm, {{146, 0}, {126, 64}});
}

ProfileTab& AddProfileTab(SceneObject& body) {
    SceneObject& page = AddPage(body, "Profile tab");
    auto& tab = page.Add<ProfileTab>();
    tab.CloseOnMove = false;
    tab.Container = page;

    // Starts 108 down, which is the summary's height of 100 plus one gap of 8.
    SceneObject& list = AddRect(page, "Reviews", {{0, -108}, {RowWidth, 0}});
    for (int slot = 0; slot < tab.MaxReviewCount; ++slot) {
        SceneObject& well = AddImage(list, Sprites::Well(), RowBox(slot, ReviewHeight)).Object();
        AddLabel(well, "Sort out a mishap to earn a review", 22, Box::Fill(20), Lilac.WithAlpha(0.55f));
    }
    // Comes after the wells and so lies over them. It stacks with the same spacing as RowBox, so
    // cards line up with the wells, and a well's hint stays visible where no card covers it.
    tab.ReviewContainer = AddRect(list, "Cards", Box::Fill());
    tab.ReviewContainer->Add<StackLayout>().Spacing = RowSpacing;
    tab.ReviewPrefab = Template("Review", BuildReviewCard);

    SceneObject& summary = AddImage(page, Sprites::Well(), RowBox(0, 100)).Object();
    tab.Stars = AddStars(summary, {-110, 0}, 37);
    AddPresent(tab, summary);
    return tab;
}

// The parts are created inside the braces, which C++ evaluates from left to right, so their order
// must fit both the fields of Leaderboard::Row and the layering. The well is added first to lie
// behind the rank number.
Leaderboard::Row AddRankRow(SceneObject& page, int index) {
    Image& backing = AddImage(page, {}, RowBox(index, RankHeight));
    SceneObject& row = backing.Object();
    AddImage(row, Sprites::Well(), {{-178, 2}, {58, 42}});
    return {backing, AddLabel(row, "", 24, {{-178, 2}, {50, 30}}), AddImage(row, {}, {{-120, 2}, {40, 40}}),
            AddLeftLabel(row, "", 23, {{12, 2}, {208, 30}}), AddLabel(row, "", 22, {{164, 2}, {82, 30}}, Lemon)};
}

RankTab& AddRankTab(SceneObject& body) {
    SceneObject& page = AddPage(body, "Rank tab");
    auto& board = page.Add<Leaderboard>();
    board.RivalBacking = Sprites::Card();
    board.PlayerBacking = Sprites::Key(Green);
    for (int index = 0; index < RankRows; ++index) board.Rows.push_back(AddRankRow(page, index));
    auto& tab = page.Add<RankTab>();
    tab.Board = board;
    return tab;
}

}  // namespace

ProfileWindow& AddProfileWindow(SceneObject& hud, SceneObject& windows) {
    auto& window = AddWindow<ProfileWindow>(windows, "Profile");
    SceneObject& body = AddFrame(window, {"PROFILE", WindowSize, Magenta});
    window.ProfileTab = AddProfileTab(body);
    window.RankTab = AddRankTab(body);
    window.ProfileTabButton = AddTabButton(body, "Reviews", "⭐ REVIEWS", -112);
    window.RankTabButton = AddTabButton(body, "Rank", "🏆 RANK", 112);
    // These are the badges made with the tab buttons, not new ones, so the buttons have to exist
    // by now.
    window.GetPresentNotification = window.ProfileTabButton->UINotification;
    window.NewRankNotification = window.RankTabButton->UINotification;

    window.OpenButton = AddIconButton(hud, "Open profile", "⭐", HudLayout::ProfileButton);
    // Starts hidden; whatever unlocks the profile has to show it.
    window.OpenButton->Show(false);
    window.NewLevelNotification = AddNotification(window.OpenButton->Object());
    return window;
}

}  // namespace Content
