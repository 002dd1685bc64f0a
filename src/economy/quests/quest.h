#pragma once

#include <algorithm>

#include "economy/quests/quest_template.h"
#include "engine/core/ref.h"
#include "foundation/data/data_value_savable.h"

namespace Gameplay {

class ButtonQuestView;
class SimpleQuestView;

/// The quest of one kind. It is absent, running, or complete and waiting to be collected; every change is saved.
class Quest : public Tracked {
public:
    explicit Quest(const QuestTemplate& questTemplate);

    /// Once for each quest that is drawn or loaded.
    Event<Quest&> OnQuestComplete;
    /// After the reward was paid.
    Event<Quest&> OnRewardCollected;

    QuestType Type() const { return _template.Type; }
    int Goal() { return std::max(_goal.Value(), 0); }
    int Progress() { return std::clamp(_currentProgress.Value(), 0, Goal()); }
    int Reward() { return std::max(_savedReward.Value(), 0); }
    bool HasSaveState() { return Goal() != 0; }
    bool InProgress() { return Progress() < Goal(); }
    std::string SkipQuestEventName() const { return "SkipQuest_" + _template.TypeName(); }
    std::string DoubleRewardEventName() const { return "DoubleReward" + _template.TypeName(); }

    void SetNewQuestData();
    void UpdateProgress(int additionalProgress);
    /// Lets go of the card's buttons and makes the quest absent.
    void ClearQuest();
    void Save();

    ButtonQuestView* ViewForMenu() const { return _viewForMenu; }
    SimpleQuestView* ViewForMainScreen() const { return _viewForMainScreen; }
    void SetViewForMenu(ButtonQuestView& card);
    void SetViewForMainScreen(SimpleQuestView& view);
    void ReleaseMainScreenView() { _viewForMainScreen = nullptr; }

    void ShowSkipQuestAdvertisement();
    void SkipQuest(bool gotReward);
    /// Only a complete quest pays.
    void CollectReward();
    void ShowDoubleRewardAdvertisement();
    void CollectDoubleReward(bool gotReward);

private:
    bool IsCollectable() { return HasSaveState() && !InProgress(); }
    void Store(int goal, int reward);
    void Fill(SimpleQuestView& view);
    void ShowProgressOn(SimpleQuestView* view);

    const QuestTemplate& _template;
    IntDataValueSavable _currentProgress;
    IntDataValueSavable _goal;
    IntDataValueSavable _savedReward;
    Ref<ButtonQuestView> _viewForMenu;
    Ref<SimpleQuestView> _viewForMainScreen;
    Scope _cardButtons;
    bool _isDone = false;
};

}  // namespace Gameplay
