#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundation/data/id.h"

namespace Gameplay {

class ScaringRoomAI;

/// The mishaps, in the order in which they take turns.
enum class ActivityType { Fixing, Faint, SleepActor, Pee };

/// Decides when a room of its location may have a mishap and which kind comes next. Only one runs at a time.
class RoomActivityController : public Component {
public:
    static constexpr int ActivityTypeCount = 4;

    Event<> OnActivityStartedEvent;
    Event<> OnActivityFinishedEvent;
    /// The pause between mishaps, in whole seconds from x up to but not including y.
    Vec2i TimerBeforeStartActivity;
    /// Its purchase forces the game's first mishap.
    std::optional<BuyBlockerId> Blocker;
    /// The rooms that take part; each adds itself.
    std::vector<Ref<ScaringRoomAI>> Rooms;
    /// The room whose mishap is running.
    Ref<ScaringRoomAI> IsActivityScaringRoom;

    /// Draws the pause afresh, so the answer may flicker.
    bool IsActivityAvailable();
    void StartActivity(ScaringRoomAI& room);
    /// Also frees the hero from whatever still holds the input.
    void EndActivity();

    /// The index of the next `ActivityType`.
    int ActivityCount() const { return _activityCount; }
    void SetActivityCount(int count) { _activityCount = count < ActivityTypeCount ? count : 0; }
    static bool IsBlockerPassed();
    static void PassBlocker();

private:
    void Created() override;

    int _activityCount = 0;
    double _timeLastActivityEnded = 0;
};

}  // namespace Gameplay
