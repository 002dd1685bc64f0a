#pragma once

#include "economy/quests/quest_template.h"
#include "engine/core/ref.h"
#include "foundation/data/data_value_savable.h"

namespace Gameplay {

class ButtonQuestView;
class SimpleQuestView;

/// The saved state of one kind of quest: absent, running, or complete and waiting to be collected. Every change is
/// written to the store at once.
class Quest : public Tracked {
public:
    explicit Quest(QuestTemplate kind);

    Event<Quest&> OnQuestComplete;
    Event<Quest&> OnRewardCollected;
    const QuestTemplate Kind;

    /// Sound values, whatever was saved.
    int Goal();
    int Progress();
    int Reward();
    bool HasSaveState() { return Goal() > 0; }
    bool InProgress() { return Progress() < Goal(); }

    void SetNewQuestData();
    void UpdateProgress(int additionalProgress);
    void ClearQuest();

    void SetViewForMenu(ButtonQuestView& view);
    /// None lets go of the view.
    void SetViewForMainScreen(SimpleQuestView* view);
    ButtonQuestView* ViewForMenu() const { return _viewForMenu; }
    SimpleQuestView* ViewForMainScreen() const { return _viewForMainScreen; }

private:
    std::string SkipQuestEventName() const { return "SkipQuest_" + NameOf(Kind.Type); }
    std::string DoubleRewardEventName() const { return "DoubleReward" + NameOf(Kind.Type); }

    void Save(int goal, int reward, int progress);
    void Fill(SimpleQuestView& view);
    void SkipQuest(bool gotReward);
    void CollectDoubleReward(bool gotReward);
    void CollectReward(int factor);

    IntDataValueSavable _currentProgress;
    IntDataValueSavable _goal;
    IntDataValueSavable _savedReward;
    Ref<ButtonQuestView> _viewForMenu;
    Ref<SimpleQuestView> _viewForMainScreen;
    /// Owns the handlers on the card.
    Scope _cardBinding;
    bool _isDone = false;
};

}  // namespace Gameplay
