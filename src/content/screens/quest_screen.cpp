/*
 * Builds the quest window, with a card for each quest type and a countdown behind the cards, and
 * the small view of the running quest on the heads-up display. AddView makes the parts that both
 * kinds of view share, and the callers supply the backing and the measurements. The views start
 * out invisible and are handed to QuestMenu, which has the references it needs to show them.
 */
#include "content/screens/quest_screen.h"

#include "content/hud/hud_layout.h"
#include "content/kit/windows.h"
#include "economy/quests/quest_template.h"
#include "foundation/helpers/canvas_group_extension.h"

namespace Content {
namespace {

using namespace Palette;

const Vec2 CardSize{436, 158};
constexpr float CardSpacing = 8;
constexpr float CardsTop = 52;
constexpr float BottomMargin = 16;

/// Where the parts of a quest view lie.
struct ViewLayout {
    Box Icon;
    Box Text;
    // The progress text takes 0.78 of this, so 27 gives about 21.
    float FontSize;
    Box Bar;
};

// Works for any component with these field names, so renaming one means changing both quest view
// types.
template <class View>
View& AddView(SceneObject& backing, const ViewLayout& layout) {
    auto& view = backing.Add<View>();
    view.CanvasGroup = backing.Add<CanvasGroup>();
    // Starts at zero opacity and deaf to input, so an empty view neither shows nor catches clicks
    // meant for what lies beneath.
    CanvasGroupExtension::Set(*view.CanvasGroup, 0, false, false);
    view.IconImage = AddImage(backing, {}, layout.Icon);
    view.DefinitionView = AddLabel(backing, "", layout.FontSize, layout.Text);
    view.FillImage = AddBar(backing, Green, layout.Bar);
    // Goes on the fill's parent, the whole bar, so the text stays centred however far the fill has
    // come.
    view.ProgressView = AddLabel(*view.FillImage->Object().Parent(), "", layout.FontSize * 0.78f, Box::Fill());
    // The tick scales with the icon: an icon of 80 gets a disc of 48 and a tick of about 30.
    const Vec2 mark = layout.Icon.Size * 0.6f;
    view.CompleteQuestImage =
        AddImage(view.IconImage->Object(), Sprites::Disc(Green), {{-4, 6}, mark, Anchors::BottomRight});
    AddImage(view.CompleteQuestImage->Object(), Sprites::Tick(), {{0, 1}, mark * 0.62f});
    return view;
}

SimpleQuestView& AddMainScreenView(SceneObject& holder) {
    return AddView<SimpleQuestView>(AddImage(holder, Sprites::Pill(), Box::Fill()).Object(),
                                    {{{-85, 0}, {42, 42}}, {{22, 13}, {164, 24}}, 19, {{22, -13}, {160, 21}}});
}

// Skip spans -25 to 145, across both Collect (-80 to 76) and Double (84 to 200). It is therefore
// an alternative to that pair and must not be shown with it.
ButtonQuestView& AddCard(SceneObject& slot) {
    SceneObject& backing = AddImage(slot, Sprites::Card(), {{}, CardSize}).Object();
    AddImage(backing, Sprites::Well(), {{-148, 2}, {112, 124}});
    auto& card =
        AddView<ButtonQuestView>(backing, {{{-148, 2}, {80, 80}}, {{60, 51}, {280, 34}}, 27, {{60, 15}, {280, 28}}});
    card.SkipButton = AddTextButton(backing, "Skip", "🎬 SKIP", Sprites::Advertised, {{60, -36}, {170, 56}});
    card.CollectRewardButton = AddTextButton(backing, "Collect", "", Sprites::Confirm, {{-2, -36}, {156, 56}});
    card.DoubleRewardButton = AddTextButton(backing, "Double", "🎬 X2", Sprites::Advertised, {{142, -36}, {116, 56}});
    return card;
}

/// Fades in and out with the countdown.
class CountdownPicture : public Component {
public:
    Ref<Label> Countdown;
    Ref<CanvasGroup> Group;

private:
    // Copies the opacity late in the frame, so a change made to the label earlier in that frame is
    // matched without a delay. Both references must be set before the first frame ends.
    void AfterFrame() override { Group->Alpha = Countdown->Tint.A; }
};

void AddCountdown(QuestMenu& menu, SceneObject& body) {
    // Starts fully transparent, which through CountdownPicture hides the hourglass picture as
    // well.
    menu.TimerView = AddLabel(body, "", 30, {{0, -70}, {420, 40}}, Gold.WithAlpha(0));
    SceneObject& picture = AddRect(body, "All done", {{0, 100}, {}});
    auto& fader = picture.Add<CountdownPicture>();
    fader.Countdown = menu.TimerView;
    fader.Group = picture.Add<CanvasGroup>();
    AddRays(picture, {{}, Vec2(250)}, Lilac);
    AddImage(picture, "⏳", {{}, Vec2(130)});
    AddLabel(picture, "All done for today!", 26, {{0, -126}, {400, 34}});
    // Belongs to the body and not to the picture, so it does not fade with the countdown and has
    // to be hidden separately.
    menu.SkipTimer = AddTextButton(body, "Skip timer", "🎬 SKIP 12 HOURS", Sprites::Advertised, {{0, -170}, {320, 78}});
    menu.SkipTimer->Show(false);
}

}  // namespace

QuestMenu& AddQuestMenu(SceneObject& hud, SceneObject& windows) {
    auto& menu = AddWindow<QuestMenu>(windows, "Quests");
    const float step = CardSize.y + CardSpacing;
    // The height follows the number of quest types: three would need 52 + 3 * 166 + 16 = 566.
    SceneObject& body = AddFrame(menu, {"QUESTS", {480, CardsTop + step * QuestTypeNames.size() + BottomMargin}});
    AddCountdown(menu, body);
    for (std::size_t i = 0; i < QuestTypeNames.size(); ++i) {
        // Centres of the slots, counted down from the top of the window: -131 for the first, -297
        // for the second.
        const float y = -CardsTop - CardSize.y / 2 - step * static_cast<float>(i);
        SceneObject& slot = AddRect(body, "Slot", {{0, y}, CardSize, Anchors::Top});
        // Slots and cards are appended together, so the same index means the same quest type in
        // both lists.
        menu.QuestViewSlots.emplace_back(slot);
        menu.MenuQuestViews.emplace_back(AddCard(slot));
    }

    SceneObject& holder = AddRect(hud, "Running quest", HudLayout::Quest);
    // These views fill the same holder and lie on top of one another, which works because they
    // start invisible. The loop takes references, since it fills the menu's own entries.
    for (Ref<SimpleQuestView>& view : menu.MainScreenQuestViews) view = AddMainScreenView(holder);
    menu.OpenQuestMenu = AddIconButton(hud, "Open quests", "📜", HudLayout::QuestsButton);
    menu.Signal.Image = AddBadge(menu.OpenQuestMenu->Object());
    return menu;
}

}  // namespace Content
