/*
 * Creates the rules of progression and joins them to their windows and heads-up elements.
 * AddProgression puts the rule components on one object, passes the rating ladder to the bar and
 * the level-up window that read it, and enters the windows in the registry for other code to find.
 * Three of the windows offer money in the same way: DressAsMoneyOffer fills the frame, and each
 * caller then connects the returned parts to the fields of its own window type.
 */
#include "content/screens/progression_screens.h"

#include "content/hud/flying_pictures.h"
#include "content/hud/hud_layout.h"
#include "content/kit/windows.h"
#include "content/screens/profile_screen.h"
#include "content/screens/quest_screen.h"
#include "content/screens/travel_screen.h"
#include "economy/income/offline_income.h"
#include "economy/progression_data.h"
#include "economy/quests/quest_hub.h"
#include "economy/rating/level_bar_widget.h"
#include "economy/rating/rating_level_system.h"
#include "economy/rating/rating_windows.h"

namespace Content {
namespace {

using namespace Palette;

/// A sum of money that can be taken as it is, or multiplied by watching an advertisement.
struct MoneyOffer {
    // References to elements that live in the window's frame. The bundle itself can go once they
    // are wired.
    Image& Prize;
    Label& Amount;
    MyButton& Take;
    MyButton& Multiply;
    Label& Factor;
};

// Leaves the sum and the factor empty and gives the buttons no action, since these differ between
// the windows that use it.
MoneyOffer DressAsMoneyOffer(BaseWindow& window, std::string title, Color accent, Sprite prize, std::string note) {
    SceneObject& body = AddFrame(window, {std::move(title), PrizeLayout::Size, accent});
    Image& picture = AddPrize(body, prize);
    SceneObject& sum = AddImage(body, Sprites::Pill(), {PrizeLayout::Amount.At, {220, 60}, Anchors::Top}).Object();
    AddImage(sum, "💵", {{18, 2}, {62, 62}, Anchors::Left});
    AddLabel(body, std::move(note), 22, {PrizeLayout::Note.At - Vec2(0, 4), PrizeLayout::Note.Size, Anchors::Top});

    // Both buttons are 180 wide and centred 96 from the middle, so they span -186 to -6 and 6 to
    // 186, with 12 between them.
    const auto half = [](float x) { return Box{{x, PrizeLayout::Button.At.y}, {180, 78}, Anchors::Bottom}; };
    MyButton& take = AddTextButton(body, "Get", "GET", Sprites::Confirm, half(-96));
    MyButton& multiply = AddButton(body, "Multiply", Sprites::Key(Sprites::Advertised), half(96));
    AddImage(multiply.Object(), "🎬", {{-32, 4}, {44, 44}});
    return {picture, AddLabel(sum, "", 42, {{18, 0}, {148, 48}}, Slime), take, multiply,
            AddLabel(multiply.Object(), "", 36, {{26, 3}, {70, 44}})};
}

LevelRewardWindow& AddLevelUpWindow(SceneObject& canvas, RatingLevelSystem& ladder) {
    auto& window = AddWindow<LevelRewardWindow>(canvas, "Level up");
    const MoneyOffer offer =
        DressAsMoneyOffer(window, "LEVEL COMPLETE!", Magenta, "⭐", "Word of your horrors is spreading");
    // Written once, when the window is built, so a later change to the ladder's multiplier would
    // not show here.
    offer.Factor.Text = "X" + std::to_string(ladder.RewardMultiply);
    window.Ladder = ladder;
    // Sits on the prize picture, so the level number appears inside the star.
    window.LevelNumber = AddLabel(offer.Prize.Object(), "", 50, {{0, -8}, {70, 58}});
    window.RewardNumber = offer.Amount;
    window.RewardButton = offer.Multiply;
    // Taking the plain sum is the same as closing the window, so this button joins the close
    // buttons where the other two windows have a field for it.
    window.CloseButtons.emplace_back(offer.Take);
    return window;
}

RatingRewardWindow& AddPresentWindow(SceneObject& canvas) {
    auto& window = AddWindow<RatingRewardWindow>(canvas, "Present");
    const MoneyOffer offer = DressAsMoneyOffer(window, "A PRESENT!", Red, "🎁", "Better reviews, bigger presents");
    window.RewardValueText = offer.Amount;
    // Here the window gets the label itself, so the factor can change with each present, unlike
    // the fixed text of the level-up window.
    window.RewardMultiplyText = offer.Factor;
    window.GetButton = offer.Take;
    window.RewardButton = offer.Multiply;
    return window;
}

OfflineIncomeWindow& AddOfflineIncomeWindow(SceneObject& canvas) {
    auto& window = AddWindow<OfflineIncomeWindow>(canvas, "Offline income");
    const MoneyOffer offer = DressAsMoneyOffer(window, "WELCOME BACK", Teal, "👻", "The ghosts kept the doors open");
    window.IncomeText = offer.Amount;
    window.MultiplierText = offer.Factor;
    window.GetBaseIncomeButton = offer.Take;
    window.GetMultiplyIncomeButton = offer.Multiply;
    return window;
}

// The end serves as the anchor and also decides the sign, so the disc sits 22 inwards from
// whichever end it is given. At 52 wide it sticks out by 4 and covers 48 of the bar's length.
Label& AddLevelDisc(SceneObject& bar, Color colour, const Vec2& end) {
    SceneObject& disc =
        AddImage(bar, Sprites::Disc(colour), {{end == Anchors::Left ? 22 : -22, 0}, {52, 52}, end}).Object();
    return AddLabel(disc, "", 28, {{0, 1}, {36, 32}});
}

void AddRatingBar(SceneObject& canvas, RatingLevelSystem& ladder) {
    SceneObject& object = AddRect(canvas, "Rating bar", HudLayout::RatingBar);
    // Leaves 38 at both ends, so the discs overlap the bar by 10 and hide its tips.
    const float length = HudLayout::RatingBar.Size.x - 76;
    // The ghost's middle stops 4 short of the discs. At a layout width of 400, the bar is 324 long
    // and the reach is 148, while the discs begin at 152.
    const float reach = length / 2 - 14;
    auto& bar = object.Add<LevelBarWidget>();
    bar.Ladder = ladder;
    bar.CanvasGroup = object.Add<CanvasGroup>();
    bar.Bar = AddBar(object, Orange, {{}, {length, 30}});
    bar.CurrentLevelText = AddLevelDisc(object, Orange, Anchors::Left);
    bar.NextLevelText = AddLevelDisc(object, Violet, Anchors::Right);
    bar.MinPoint = AddRect(object, "Empty", {{-reach, 3}, {}});
    bar.MaxPoint = AddRect(object, "Full", {{reach, 3}, {}});
    bar.Pointer = AddImage(object, "👻", {{}, {42, 42}}).Object();
    bar.ScaryBar = AddEmojiSpawner(object, *bar.Pointer);
}

}  // namespace

// The ladder must come before the rating bar and the level-up window, which keep a reference to
// it. The travel, quest and profile windows are added before the ones that open by themselves,
// because a later window lies on top.
void AddProgression(SceneObject& scene, const Hud& hud, UIManager& registry) {
    SceneObject& rules = scene.AddChild("Progression");
    rules.Add<ReviewSaver>();
    auto& ladder = rules.Add<RatingLevelSystem>();
    ladder.FirstLevelBlocker = Id::FromPath("Location1/Library");
    AddRatingBar(hud.Canvas, ladder);

    registry.TravelAndIncomeWindow = AddTravelWindow(hud.Windows);
    auto& quests = rules.Add<QuestHub>();
    quests.QuestTemplates = ProgressionData::I().Quests;
    quests.Menu = AddQuestMenu(hud.Canvas, hud.Windows);
    registry.ProfileWindow = AddProfileWindow(hud.Canvas, hud.Windows);
    // A shortcut to the tab inside the window just made, so the window has to be registered first.
    registry.ProfileTab = registry.ProfileWindow->ProfileTab;
    // The profile screen leaves this field open. The present window is made here because it shares
    // the money offer's look.
    registry.ProfileTab->PresentWindow = AddPresentWindow(hud.Windows);

    // These two open by themselves, so they lie over whatever the player has opened.
    rules.Add<OfflineIncome>().Window = AddOfflineIncomeWindow(hud.Windows);
    registry.LevelRewardWindow = AddLevelUpWindow(hud.Windows, ladder);
}

}  // namespace Content
