/*
 * Shows the hub's quests as cards and gives the first running one a view on the main screen, or
 * counts down once no quests are left. Construct ties each quest to a card and listens to it. A
 * completion brings the next running quest to the front, and a collected reward frees the card,
 * after which the others close up or the countdown starts. Construct has to come before those
 * steps, because they read the quests from _hub.
 */
#include "economy/quests/quest_menu.h"

#include <fmt/core.h>

#include "economy/money/hero_coins.h"
#include "economy/quests/quest_hub.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "foundation/helpers/tween_shortcuts.h"

namespace Gameplay {
namespace {

constexpr float OpenButtonDelay = 0.5f;
constexpr float CardSlideSeconds = 0.35f;
constexpr int RewardCoins = 10;

}  // namespace

void QuestMenu::Construct(QuestHub& hub) {
    _hub = hub;
    // Drops the handlers of the previous set, so a quest that is still listed when this runs again
    // is not handled twice.
    _shown.Renew();
    for (SimpleQuestView* card : MenuQuestViews) card->Close();
    HideMainScreenViews();
    // A fade begun by ShowCountdown may still be running and would overwrite the alpha set next.
    Tweens::Kill(*TimerView);
    TimerView->Tint.A = HasQuests() ? 0 : 1;
    if (!HasQuests()) return;

    for (std::size_t i = 0; i < hub.Quests().size(); ++i) {
        Quest& quest = *hub.Quests()[i];
        SceneObject& card = MenuQuestViews[i]->Object();
        Tweens::Kill(card);
        card.SetParent(QuestViewSlots[i], Keep::Local);
        card.SetLocalPosition({});
        quest.ReleaseMainScreenView();
        quest.SetViewForMenu(*MenuQuestViews[i]);
        quest.OnQuestComplete.Add(&_shown, [this](Quest& completed) { ProcessQuestCompletion(completed); });
        quest.OnRewardCollected.Add(&_shown, [this](Quest& collected) { ClearQuestView(collected); });
    }
    if (Quest* running = FirstRunningQuest()) PutInFront(*running);
    SkipTimer->Show(false);
    _timerRoutine.Stop();
}

void QuestMenu::ShowOpenMenuButton() {
    Signal.HideAtOnce();
    After(Seconds(OpenButtonDelay), {OpenQuestMenu, &MyButton::AnimateShow});
}

void QuestMenu::Open() {
    BaseWindow::Open();
    Signal.Stop();
    SkipTimer->Show(false);
    // Before Construct there is no hub to ask. BaseWindow::Open comes first because CountDown runs
    // only while IsOpen holds.
    if (_hub && !HasQuests()) ShowCountdown();
}

void QuestMenu::Close() {
    BaseWindow::Close();
    _timerRoutine.Stop();
}

void QuestMenu::Created() {
    BaseWindow::Created();
    OpenQuestMenu->OnClick.Add(this, &QuestMenu::OpenOrCloseMenu);
    OpenQuestMenu->Show(false);
}

void QuestMenu::ProcessQuestCompletion(Quest& quest) {
    if (!IsOpen()) Signal.Start();
    Quest* next = FirstRunningQuest();
    if (!next) {
        HideMainScreenViews();
    } else if (SimpleQuestView* view = quest.ViewForMainScreen()) {
        // The completed quest's view moves to index 0 and the other one to index 1, where
        // PutInFront hands it to the next quest.
        std::swap(MainScreenQuestViews[0], MainScreenQuestViews[1]);
        PutInFront(*next);
        MakeWay(*view);
    }
}

void QuestMenu::ClearQuestView(Quest& quest) {
    FlyCoinsFromHero(RewardCoins);
    if (SimpleQuestView* view = quest.ViewForMainScreen()) view->Close();
    ButtonQuestView* card = quest.ViewForMenu();
    card->Close();
    // The freed card goes to the end, so the cards still in use keep their order and close the
    // gap.
    std::erase(MenuQuestViews, card);
    MenuQuestViews.emplace_back(card);

    SkipTimer->Show(false);
    // The hub must have dropped the collected quest by now, or the last collection would not start
    // the countdown.
    HasQuests() ? RepositionCards() : ShowCountdown();
}

bool QuestMenu::HasQuests() const {
    return !_hub->Quests().empty();
}

Quest* QuestMenu::FirstRunningQuest() const {
    for (Quest* quest : _hub->Quests()) {
        if (quest->InProgress()) return quest;
    }
    return nullptr;
}

void QuestMenu::PutInFront(Quest& quest) {
    SimpleQuestView& view = *MainScreenQuestViews[1];
    // Otherwise collecting the quest that had this view before would hide it.
    for (Quest* other : _hub->Quests()) {
        if (other->ViewForMainScreen() == &view) other->ReleaseMainScreenView();
    }
    quest.SetViewForMainScreen(view);
}

void QuestMenu::MakeWay(SimpleQuestView& view) {
    SceneObject& object = view.Object();
    Pulse(object, 1.2f, 0.2f, 0.2f);
    // The view is down after 0.4 + 0.65 = 1.05 seconds, when the views are restacked. The way back
    // starts at 1.1, so the new order is already in place.
    Tweens::LocalMoveY(object, -160, 0.65f).SetDelay(0.4f).OnComplete({this, &QuestMenu::StackMainScreenViews});
    Tweens::LocalMoveY(object, 0, 0.45f).SetDelay(1.1f);
}

void QuestMenu::StackMainScreenViews() {
    int index = 0;
    for (SimpleQuestView* view : MainScreenQuestViews) view->Object().SetSiblingIndex(index++);
}

void QuestMenu::HideMainScreenViews() {
    for (SimpleQuestView* view : MainScreenQuestViews) view->Close();
}

void QuestMenu::RepositionCards() {
    for (std::size_t i = 0; i < MenuQuestViews.size(); ++i) {
        SceneObject& card = MenuQuestViews[i]->Object();
        // Counted in the window's own space, because the window may be scaled to nothing.
        const Vec3 offset = card.Parent()->LocalPosition() + card.LocalPosition() - QuestViewSlots[i]->LocalPosition();
        // Keep::Local keeps the local numbers, so the card would jump without the offset. From a
        // slot at x 300 to one at x 100 it starts at 200 and slides to 0.
        card.SetParent(QuestViewSlots[i], Keep::Local);
        Tweens::Kill(card.SetLocalPosition(offset));
        Tweens::LocalMove(card, {}, CardSlideSeconds);
    }
}

void QuestMenu::ShowCountdown() {
    HideMainScreenViews();
    Tweens::Fade(*TimerView, 1, SimpleQuestView::FadeSeconds);
    RestartRoutine(_timerRoutine, CountDown());
    SkipTimer->AnimateShow();
}

Routine QuestMenu::CountDown() {
    while (IsOpen()) {
        const TimeSpan left = _hub->RemainTimeSpan();
        // Written in place, so that no frame allocates.
        TimerView->Text.clear();
        // Days are folded into the hours: 1 day and 2 hours show as 26.
        fmt::format_to(std::back_inserter(TimerView->Text), " QUESTS UPDATE IN {:02}:{:02}:{:02}",
                       left.Days() * 24 + left.Hours(), left.Minutes(), left.Seconds());
        co_await NextFrame();
    }
}

}  // namespace Gameplay
