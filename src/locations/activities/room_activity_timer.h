#pragma once

#include "engine/canvas/sprite.h"
#include "engine/core/event.h"
#include "engine/core/run_static.h"
#include "engine/scene/component.h"
#include "foundation/data/list_serialized_dictionary.h"

namespace Gameplay {

class RoomActivityController;

enum class ActivityTimingKind { Bad, Medium, Good };

struct ActivityTiming {
    static const ActivityTiming& I();

    /// For the ratings 5 to 2: the seconds that each holds before it drops.
    ListSerializedDictionary<int, float> ActivityTimingMap;
    ListSerializedDictionary<ActivityTimingKind, Sprite> ActivitySpritesMap;
};

/// Rates how fast the hero resolves a mishap, from 5 down to 1.
class RoomActivityTimer : public Component {
public:
    /// The rating that was reached.
    static inline RunStatic<Event<int>> OnActivityFinishedEvent;
    static inline RunStatic<Event<ActivityTimingKind>> OnActivityKindChangedEvent;

    Ref<RoomActivityController> ActivityController;

    void StartActivityTimer() { RestartRoutine(_timerRoutine, CountDown()); }
    void StopActivityTimer();

private:
    static constexpr int BestRating = 5;

    void Created() override;
    Routine CountDown();

    RoutineHandle _timerRoutine;
    int _currentActivityRating = BestRating;
};

}  // namespace Gameplay

namespace Analytics {

/// Reports mishaps to the usage statistics.
class RoomActivityEvents : public Component {
public:
    Ref<RoomActivityController> ActivityController;

private:
    void Created() override;
};

}  // namespace Analytics
