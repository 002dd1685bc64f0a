/*
 * Runs one quest from drawing its goal to paying its reward. The state lies in three saved
 * numbers: a goal of 0 means the quest is absent, progress below the goal means it is running, and
 * progress equal to a goal above 0 means it can be collected. Changes of progress go through
 * UpdateProgress, which refreshes both views, saves and reports completion. Paying raises
 * OnRewardCollected, upon which the hub clears the quest.
 */
#include "economy/quests/quest.h"

#include "economy/quests/quest_views.h"
#include "foundation/data/player_saves.h"
#include "foundation/helpers/helper.h"
#include "services/ads/my_ads_manager.h"
#include "services/analytics/my_analytics_manager.h"

namespace Gameplay {

Quest::Quest(const QuestTemplate& questTemplate)
    : _template(questTemplate),
      _currentProgress(questTemplate.TypeName() + "_currentProgress"),
      _goal(questTemplate.TypeName() + "_goal"),
      _savedReward(questTemplate.TypeName() + "_reward") {}

void Quest::SetNewQuestData() {
    const int goal = _template.DrawGoal();
    Store(goal, _template.DrawReward());
}

void Quest::UpdateProgress(int additionalProgress) {
    // With a goal of 10, progress of 9 plus 3 stops at 10. The saturating sum keeps a huge
    // addition from overflowing before the bound applies.
    _currentProgress.SetValue(std::min(SaturatingSum(Progress(), additionalProgress), Goal()));
    ShowProgressOn(_viewForMenu);
    ShowProgressOn(_viewForMainScreen);
    Save();
    // The exchange runs only for a collectable quest and lets the event through once, until Store
    // resets _isDone.
    if (IsCollectable() && !std::exchange(_isDone, true)) OnQuestComplete(*this);
}

void Quest::ClearQuest() {
    _cardButtons.Renew();
    Store(0, 0);
}

void Quest::Save() {
    _currentProgress.Save();
    _goal.Save();
    _savedReward.Save();
}

void Quest::SetViewForMenu(ButtonQuestView& card) {
    // Drops the subscriptions to the previous card, whose buttons would otherwise still act on
    // this quest.
    _cardButtons.Renew();
    _viewForMenu = card;
    card.OnPressSkipButton.Add(&_cardButtons, [this] { ShowSkipQuestAdvertisement(); });
    card.OnPressCollectReward.Add(&_cardButtons, [this] { CollectReward(); });
    card.OnPressDoubleReward.Add(&_cardButtons, [this] { ShowDoubleRewardAdvertisement(); });
    Fill(card);
}

void Quest::SetViewForMainScreen(SimpleQuestView& view) {
    _viewForMainScreen = view;
    Fill(view);
}

void Quest::ShowSkipQuestAdvertisement() {
    MyAdsManager::RewardedShow({this, &Quest::SkipQuest}, SkipQuestEventName());
}

void Quest::SkipQuest(bool gotReward) {
    // The quest may have been cleared while the advertisement ran, and an absent one has nothing
    // to skip.
    if (!gotReward || !HasSaveState()) return;
    UpdateProgress(Goal() - Progress());
    MyAnalyticsManager::FunnelEvent(SkipQuestEventName());
}

void Quest::CollectReward() {
    if (!IsCollectable()) return;
    // The reward has to be read before the event, because the hub's handler clears it to 0. That
    // also makes a second press find nothing to collect.
    PlayerSaves::I().Money.Add(Reward());
    OnRewardCollected(*this);
}

void Quest::ShowDoubleRewardAdvertisement() {
    MyAdsManager::RewardedShow({this, &Quest::CollectDoubleReward}, DoubleRewardEventName());
}

void Quest::CollectDoubleReward(bool gotReward) {
    if (!gotReward || !IsCollectable()) return;
    // The money and the quest's end reach the disk together.
    const KeyValueStore::Transaction payment(Prefs());
    // The product is formed in 64 bits, so a large reward cannot overflow an int on the way.
    PlayerSaves::I().Money.Add(SaturatingSum(std::int64_t{Reward()} * _template.RewardMultiplier, 0));
    MyAnalyticsManager::FunnelEvent(DoubleRewardEventName());
    // The transaction is still open here, so the clearing done by the hub's handler belongs to it.
    OnRewardCollected(*this);
}

void Quest::Store(int goal, int reward) {
    _goal.SetValue(goal);
    _savedReward.SetValue(reward);
    _currentProgress.SetValue(0);
    _isDone = false;
    Save();
}

void Quest::Fill(SimpleQuestView& view) {
    view.Construct(_template.QuestIcon, Goal(), Progress(), Reward(), _template.QuestDescription);
    // Adding nothing still brings the view up to date, and reports a quest that was loaded
    // complete.
    UpdateProgress(0);
}

void Quest::ShowProgressOn(SimpleQuestView* view) {
    if (!view) return;
    view->UpdateProgress(Progress());
    // The check of LooksComplete keeps later updates from switching the view again.
    if (!InProgress() && !view->LooksComplete()) view->SwitchToCompleteView();
}

}  // namespace Gameplay
