/*
 * Owns one Quest per template and decides when absent ones are drawn again. Created restores the
 * saved times, and FirstFrame starts the work at once or after the tutorial. PrepareQuests then
 * creates, refreshes or loads the quests, builds the menu, starts the timer routine and subscribes
 * to the game's events. A collected quest leaves the displayed list but keeps its object in
 * _quests, ready for the next refresh.
 */
#include "economy/quests/quest_hub.h"

#include "creatures/visitors/visitor.h"
#include "economy/quests/quest_menu.h"
#include "economy/tutorial/tutor.h"
#include "engine/device/device.h"
#include "foundation/data/date_text.h"
#include "foundation/locator.h"
#include "locations/rooms/exhibits/exhibit_model.h"
#include "locations/rooms/room_upgrades.h"
#include "services/ads/my_ads_manager.h"

namespace Gameplay {

TimeSpan QuestHub::RemainTimeSpan() const {
    if (!_lastRespawnTime) return {};
    const TimeSpan passed = Device::Current().LocalNow() - *_lastRespawnTime;
    // With 5 hours passed and 12 skipped, 24 - 5 - 12 leaves 7 hours. A clock set back counts as
    // no time passed, so the result cannot exceed the period.
    return std::max(RefreshPeriod - std::max(passed, TimeSpan()) - _skipTimeSpan, TimeSpan());
}

void QuestHub::PrepareQuests() {
    // PrepareQuests also runs after a skipped timer and after ClearQuestsData, so each step here
    // has to bear repetition.
    Tutor::OnComplete->Remove(this, &QuestHub::PrepareQuests);
    Menu->ShowOpenMenuButton();
    // No saved time means that no quests were handed out yet. A time that is saved but unreadable
    // leaves zero remaining and takes the next branch, which keeps uncollected quests.
    if (_lastRespawnText.Value().empty()) {
        CreateAllQuests();
    } else if (RemainTimeSpan() == TimeSpan()) {
        SetSkipTime({});
        LoadQuestsAndAddNew();
    } else {
        LoadQuests();
    }
    Menu->Construct(*this);
    RestartRoutine(_waitToUpdate, RefreshWhenDue());

    CountEventsOf<Visitor>(QuestType::ServeVisitors);
    CountEventsOf<ExhibitModel>(QuestType::BuyDecorations);
    CountEventsOf<RoomUpgrades>(QuestType::UpgradeRooms);
}

void QuestHub::ReceiveQuestEvent(QuestType type) {
    for (Quest& quest : _quests) {
        // Absent quests are passed over too, since their progress of 0 is not below their goal of
        // 0.
        if (quest.Type() == type && quest.InProgress()) quest.UpdateProgress(1);
    }
}

void QuestHub::TrySkipTimer() {
    MyAdsManager::RewardedShow({this, &QuestHub::SkipTimer}, "skip_quest_timer");
}

void QuestHub::SkipTimer(bool gotReward) {
    if (!gotReward) return;
    SetSkipTime(_skipTimeSpan + SkipStep);
    // If the step brought the remaining time to zero, this refreshes the quests at once. Otherwise
    // it rebuilds the menu with the shorter time.
    PrepareQuests();
}

void QuestHub::ClearQuestsData() {
    // The empty text sends PrepareQuests into its first branch, which clears all quests and then
    // stores a new time.
    _lastRespawnText.SetValue({});
    PrepareQuests();
}

void QuestHub::Created() {
    Menu->SkipTimer->OnClick.Add(this, &QuestHub::TrySkipTimer);
    _lastRespawnTime = DateText::FromSortable(_lastRespawnText.Value());
    _skipTimeSpan = DateText::FromDuration(_skipText.Value()).value_or(TimeSpan());
    for (const QuestTemplate& kind : QuestTemplates) {
        // A deque doesn't move its elements when it grows at the end, so references to quests stay
        // valid. Each quest also refers to its entry in QuestTemplates, which must not be resized
        // from here on.
        _quests.emplace_back(kind).OnRewardCollected.Add(this, &QuestHub::EraseQuest);
    }
}

void QuestHub::FirstFrame() {
    if (Locator::IsTutorPassed().Value()) {
        PrepareQuests();
    } else {
        Tutor::OnComplete->Add(this, &QuestHub::PrepareQuests);
    }
}

void QuestHub::ApplicationPaused(bool isPaused) {
    if (isPaused) SaveQuests();
}

void QuestHub::CreateAllQuests() {
    for (Quest& quest : _quests) quest.ClearQuest();
    LoadQuestsAndAddNew();
}

void QuestHub::LoadQuests() {
    _questsList.clear();
    for (Quest& quest : _quests) {
        if (quest.HasSaveState()) _questsList.emplace_back(quest);
    }
}

void QuestHub::LoadQuestsAndAddNew() {
    // AddNewQuests appends to the list, and LoadQuests then rebuilds it in template order, without
    // duplicates or cleared quests.
    AddNewQuests();
    LoadQuests();
}

void QuestHub::AddNewQuests() {
    for (Quest& quest : _quests) {
        // Running and uncollected quests are kept as they are.
        if (quest.HasSaveState()) continue;
        quest.SetNewQuestData();
        _questsList.emplace_back(quest);
    }
    // The period starts again even when no quest was absent.
    SaveLastRespawnTime();
}

void QuestHub::EraseQuest(Quest& quest) {
    quest.ClearQuest();
    std::erase(_questsList, &quest);
}

void QuestHub::SaveQuests() {
    for (Quest& quest : _quests) quest.Save();
}

void QuestHub::SaveLastRespawnTime() {
    _lastRespawnTime = Device::Current().LocalNow();
    _lastRespawnText.SetValue(DateText::Sortable(*_lastRespawnTime));
    _lastRespawnText.Save();
}

void QuestHub::SetSkipTime(TimeSpan skipped) {
    _skipTimeSpan = skipped;
    _skipText.SetValue(DateText::Duration(skipped));
    _skipText.Save();
}

// It asks the wall clock rather than counting game time, which stands still while the game is in the background.
Routine QuestHub::RefreshWhenDue() {
    while (true) {
        const bool wasClockSetBack = Device::Current().LocalNow() < _lastRespawnTime;
        // Without this, the wait would stand still until the clock had caught up with the old
        // time. Set back by 8 hours, it would last 8 hours longer.
        if (wasClockSetBack) SaveLastRespawnTime();
        co_await Seconds(1);
        if (RemainTimeSpan() > TimeSpan()) continue;
        // Quests drawn here go to the end of the list, behind those still kept.
        AddNewQuests();
        Menu->Construct(*this);
    }
}

template <class Sender>
void QuestHub::CountEventsOf(QuestType type) {
    // Earlier subscriptions are dropped first, as a repeated PrepareQuests would otherwise count
    // one event twice.
    Sender::RemoveAllSubscribesOnQuestEvent();
    Sender::OnQuestValueAdded->Add(this, [this, type] { ReceiveQuestEvent(type); });
}

}  // namespace Gameplay
