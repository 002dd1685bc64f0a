#pragma once

#include <deque>

#include "economy/quests/quest.h"
#include "engine/device/date_time.h"
#include "engine/scene/component.h"

namespace Gameplay {

class QuestMenu;

/// Owns one quest of each kind from the end of the tutorial on, and brings collected ones back once a day.
class QuestHub : public Component {
public:
    Ref<QuestMenu> Menu;
    std::vector<QuestTemplate> QuestTemplates;

    /// Those that have not been collected, in the order of the templates.
    std::vector<Ref<Quest>> CurrentQuests();
    /// Until the next refresh; below zero when that is due. Never more than a day, wherever the clock was set.
    TimeSpan RemainTimeSpan();

    void PrepareQuests();
    /// Draws every quest anew.
    void ClearQuestsData();

private:
    void Created() override;
    void FirstFrame() override;

    TimeSpan SkipTime();
    void SaveSkipTime(TimeSpan skipped);
    void SaveLastRespawnTime();
    void AddNewQuests();
    Routine RefreshWhenDue();
    void ReceiveQuestEvent(QuestType type);
    void SkipTimer(bool gotReward);

    std::deque<Quest> _quests;
    StringDataValueSavable _lastRespawnTime{"LastQuestRespawnTime"};
    StringDataValueSavable _skipRespawnTime{"SkipRespawnTime"};
    RoutineHandle _waitToUpdate;
    bool _isPrepared = false;
};

}  // namespace Gameplay
