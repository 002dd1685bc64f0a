#pragma once

#include <array>

#include "economy/quests/quest_views.h"
#include "ui/widgets/pulsing_signal.h"
#include "ui/windows/base_window.h"

namespace Gameplay {

class Quest;
class QuestHub;

/// Lists the quests as cards, or counts down to the next ones. It also runs the quests' part of the heads-up display.
class QuestMenu : public BaseWindow {
public:
    Ref<MyButton> OpenQuestMenu;
    /// Tells that a quest has completed while the window was closed.
    PulsingSignal Signal;
    /// At least as many of each as there are kinds of quest.
    std::vector<Ref<ButtonQuestView>> MenuQuestViews;
    std::vector<Ref<SceneObject>> QuestViewSlots;
    /// Siblings that rest at a local height of 0: the one that makes way, and the one in front.
    std::array<Ref<SimpleQuestView>, 2> MainScreenQuestViews;
    Ref<Label> TimerView;
    Ref<MyButton> SkipTimer;

    /// Shows the quests that the hub has now.
    void Construct(QuestHub& hub);
    void ShowOpenMenuButton();
    void Open() override;
    void Close() override;
    void OpenOrCloseMenu() { IsOpen() ? Close() : Open(); }

private:
    void Created() override;

    void ProcessQuestCompletion(Quest& quest);
    void ClearQuestView(Quest& quest);
    bool HasQuests() const;
    Quest* FirstRunningQuest() const;
    void PutInFront(Quest& quest);
    void MakeWay(SimpleQuestView& view);
    void StackMainScreenViews();
    void HideMainScreenViews();
    void RepositionCards();
    void ShowCountdown();
    Routine CountDown();

    Ref<QuestHub> _hub;
    /// Owns the handlers on the quests that are shown.
    Scope _shown;
    RoutineHandle _timerRoutine;
};

}  // namespace Gameplay
