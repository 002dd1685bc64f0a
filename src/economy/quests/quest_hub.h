#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "economy/quests/quest.h"
#include "engine/device/date_time.h"
#include "engine/scene/component.h"

namespace Gameplay {

class QuestMenu;

/// Hands out one quest of each kind once the tutorial is passed, and replaces the collected ones once a day.
class QuestHub : public Component {
public:
    static constexpr TimeSpan RefreshPeriod = TimeSpan::FromHours(24);
    /// How much closer a watched advertisement brings the refresh.
    static constexpr TimeSpan SkipStep = TimeSpan::FromHours(12);

    Ref<QuestMenu> Menu;
    /// Of distinct kinds, in display order.
    std::vector<QuestTemplate> QuestTemplates;

    /// Those that are running or waiting to be collected.
    const std::vector<Ref<Quest>>& Quests() const { return _questsList; }
    /// None before the first refresh, and when what is saved cannot be read.
    std::optional<DateTime> LastQuestRespawnTime() const { return _lastRespawnTime; }
    /// Until the next refresh: never negative, and never more than the period.
    TimeSpan RemainTimeSpan() const;

    void PrepareQuests();
    void ReceiveQuestEvent(QuestType type);
    void TrySkipTimer();
    void SkipTimer(bool gotReward);
    /// Draws every quest anew.
    void ClearQuestsData();

private:
    void Created() override;
    void FirstFrame() override;
    void ApplicationPaused(bool isPaused) override;
    void Destroyed() override { SaveQuests(); }

    void CreateAllQuests();
    void LoadQuests();
    void LoadQuestsAndAddNew();
    void AddNewQuests();
    void EraseQuest(Quest& quest);
    void SaveQuests();
    void SaveLastRespawnTime();
    void SetSkipTime(TimeSpan skipped);
    Routine RefreshWhenDue();
    template <class Sender>
    void CountEventsOf(QuestType type);

    /// One for each template, absent ones too.
    std::deque<Quest> _quests;
    std::vector<Ref<Quest>> _questsList;
    StringDataValueSavable _lastRespawnText{"LastQuestRespawnTime"};
    StringDataValueSavable _skipText{"SkipRespawnTime"};
    std::optional<DateTime> _lastRespawnTime;
    TimeSpan _skipTimeSpan;
    RoutineHandle _waitToUpdate;
};

}  // namespace Gameplay
