#pragma once

#include <array>

#include "ui/widgets/pulsing_signal.h"
#include "ui/windows/base_window.h"

namespace Gameplay {

class ButtonQuestView;
class Quest;
class QuestHub;
class SimpleQuestView;

/// The quest window, with its heads-up button and the heads-up view of the first running quest.
class QuestMenu : public BaseWindow {
public:
    Ref<MyButton> OpenQuestMenu;
    PulsingSignal Signal;
    /// At least one card and one slot for each kind of quest.
    std::vector<Ref<ButtonQuestView>> MenuQuestViews;
    std::vector<Ref<SceneObject>> QuestViewSlots;
    /// The one that slides out, and the one that is filled. They swap when a quest completes.
    std::array<Ref<SimpleQuestView>, 2> MainScreenQuestViews;
    /// Both are shown while no quest is left.
    Ref<Label> TimerView;
    Ref<MyButton> SkipTimer;

    /// Shows the hub's current quests.
    void Construct(QuestHub& hub);
    void ShowOpenMenuButton();
    void Open() override;
    void Close() override;

private:
    void Created() override;

    Quest* FirstRunningQuest() const;
    void ProcessQuestCompletion(Quest& quest);
    void SlideOut(SimpleQuestView& view);
    void ClearQuestView(Quest& quest);
    void HideMainScreenViews();
    void RefreshCountdown();
    Routine Countdown();

    Ref<QuestHub> _hub;
    /// Owns the handlers on the quests.
    Scope _listening;
    RoutineHandle _countdown;
};

}  // namespace Gameplay
