/*
 * Turns the length of a mishap into a rating and passes mishaps on to the analytics. The
 * controller's start event restarts a countdown that lowers the rating step by step, and its
 * finish event stops the countdown and publishes the rating reached by then. The step lengths are
 * read from JSON on first use and shared by all timers.
 */
#include "locations/activities/room_activity_timer.h"

#include <optional>

#include "engine/assets/json.h"
#include "locations/activities/room_activity_controller.h"
#include "services/analytics/my_analytics_manager.h"

namespace Gameplay {

const ActivityTiming& ActivityTiming::I() {
    static RunStatic<std::optional<ActivityTiming>> timing;
    if (*timing) return **timing;
    const Json json = Json::Load("ActivityTiming");
    ActivityTiming read;
    for (const int rating : {5, 4, 3, 2})
        read.ActivityTimingMap[rating] = json["Seconds"][std::to_string(rating)].Float();
    read.ActivitySpritesMap = {{ActivityTimingKind::Good, json["Faces"]["Good"].Text()},
                               {ActivityTimingKind::Medium, json["Faces"]["Medium"].Text()},
                               {ActivityTimingKind::Bad, json["Faces"]["Bad"].Text()}};
    return timing->emplace(std::move(read));
}

void RoomActivityTimer::Created() {
    ActivityController->OnActivityStartedEvent.Add(this, &RoomActivityTimer::StartActivityTimer);
    ActivityController->OnActivityFinishedEvent.Add(this, &RoomActivityTimer::StopActivityTimer);
}

void RoomActivityTimer::StopActivityTimer() {
    // Stopped before the event, so the rating cannot drop any more; it keeps its value until the
    // next start.
    _timerRoutine.Stop();
    OnActivityFinishedEvent->Raise(_currentActivityRating);
}

Routine RoomActivityTimer::CountDown() {
    constexpr int MediumRating = 3;
    _currentActivityRating = BestRating;
    OnActivityKindChangedEvent->Raise(ActivityTimingKind::Good);
    // Ends at 1 because the map has no entry for that rating and `at` would throw. With steps of
    // 10, 8, 6 and 4 seconds, the rating is 4 after 10, 3 (Medium) after 18, 2 after 24 and 1
    // (Bad) after 28.
    while (_currentActivityRating > 1) {
        co_await Seconds(ActivityTiming::I().ActivityTimingMap.at(_currentActivityRating));
        if (--_currentActivityRating == MediumRating) OnActivityKindChangedEvent->Raise(ActivityTimingKind::Medium);
    }
    OnActivityKindChangedEvent->Raise(ActivityTimingKind::Bad);
}

}  // namespace Gameplay

namespace Analytics {

void RoomActivityEvents::Created() {
    ActivityController->OnActivityStartedEvent.Add(this, MyAnalyticsManager::ActivityStarted);
    ActivityController->OnActivityFinishedEvent.Add(this, MyAnalyticsManager::ActivityFinished);
    // The event is static, so no reference to a timer is needed. Bad is raised when the countdown
    // runs out, which is what counts as expired here.
    RoomActivityTimer::OnActivityKindChangedEvent->Add(this, [](ActivityTimingKind kind) {
        if (kind == ActivityTimingKind::Bad) MyAnalyticsManager::ActivityExpired();
    });
}

}  // namespace Analytics
