#include "economy/quests/quest.h"

#include <algorithm>

#include "economy/quests/quest_views.h"
#include "foundation/data/player_saves.h"
#include "services/ads/my_ads_manager.h"
#include "services/analytics/my_analytics_manager.h"

namespace Gameplay {

Quest::Quest(QuestTemplate kind)
    : Kind(std::move(kind)),
      _currentProgress(NameOf(Kind.Type) + "_currentProgress"),
      _goal(NameOf(Kind.Type) + "_goal"),
      _savedReward(NameOf(Kind.Type) + "_reward") {}

int Quest::Goal() {
    return std::max(0, _goal.Value());
}

int Quest::Progress() {
    return std::clamp(_currentProgress.Value(), 0, Goal());
}

int Quest::Reward() {
    return std::max(0, _savedReward.Value());
}

void Quest::SetNewQuestData() {
    const int goal = Kind.DrawGoal();
    Save(goal, Kind.DrawReward(), 0);
}

void Quest::UpdateProgress(int additionalProgress) {
    if (!HasSaveState()) return;
    Save(Goal(), Reward(), Progress() + std::min(additionalProgress, Goal() - Progress()));
    const bool completes = !InProgress() && !std::exchange(_isDone, true);
    for (SimpleQuestView* view : {Ref<SimpleQuestView>(_viewForMenu), _viewForMainScreen}) {
        if (!view) continue;
        view->UpdateProgress(Progress());
        if (completes) view->SwitchToCompleteView();
    }
    if (completes) OnQuestComplete(*this);
}

void Quest::ClearQuest() {
    _cardBinding.Renew();
    Save(0, 0, 0);
}

void Quest::SetViewForMenu(ButtonQuestView& view) {
    _cardBinding.Renew();
    _viewForMenu = view;
    _isDone = false;
    Fill(view);
    view.OnPressSkipButton.Add(&_cardBinding, [this] {
        MyAdsManager::RewardedShow({this, &Quest::SkipQuest}, SkipQuestEventName());
    });
    view.OnPressCollectReward.Add(&_cardBinding, [this] { CollectReward(1); });
    view.OnPressDoubleReward.Add(&_cardBinding, [this] {
        MyAdsManager::RewardedShow({this, &Quest::CollectDoubleReward}, DoubleRewardEventName());
    });
    UpdateProgress(0);
}

void Quest::SetViewForMainScreen(SimpleQuestView* view) {
    _viewForMainScreen = view;
    if (view) Fill(*view);
}

void Quest::Save(int goal, int reward, int progress) {
    _goal.SetValue(goal);
    _savedReward.SetValue(reward);
    _currentProgress.SetValue(progress);
    for (IntDataValueSavable* value : {&_goal, &_savedReward, &_currentProgress}) value->Save();
}

void Quest::Fill(SimpleQuestView& view) {
    view.Construct({Kind.QuestIcon, Kind.Describe(Goal()), Goal(), Progress(), Reward()});
}

void Quest::SkipQuest(bool gotReward) {
    if (!gotReward) return;
    UpdateProgress(Goal() - Progress());
    MyAnalyticsManager::FunnelEvent(SkipQuestEventName());
}

void Quest::CollectDoubleReward(bool gotReward) {
    if (!gotReward) return;
    MyAnalyticsManager::FunnelEvent(DoubleRewardEventName());
    CollectReward(Kind.RewardMultiplier);
}

void Quest::CollectReward(int factor) {
    if (!HasSaveState()) return;
    const KeyValueStore::Transaction whole(Prefs());
    PlayerSaves::I().Money.Add(RoundToInt(static_cast<double>(Reward()) * factor));
    ClearQuest();
    OnRewardCollected(*this);
}

}  // namespace Gameplay
