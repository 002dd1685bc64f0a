/*
 * Lets mishaps happen one at a time: a caller asks whether one may begin, starts it for a room and
 * later ends it, which opens the next pause. The kind to play is a rotating index, while the
 * passed blocker is kept in the preferences and so outlasts the controller.
 */
#include "locations/activities/room_activity_controller.h"

#include "creatures/hero/hero.h"
#include "engine/core/time.h"
#include "engine/device/key_value_store.h"
#include "foundation/helpers/extensions.h"
#include "foundation/helpers/helper.h"
#include "foundation/locator.h"
#include "locations/rooms/scaring/scaring_room_ai.h"
#include "ui/input/input_manager.h"

namespace Gameplay {
namespace {

constexpr const char* BlockerPassedKey = "IsBlockerPassed";

}  // namespace

void RoomActivityController::Created() {
    _activityCount = Random().Range(0, ActivityTypeCount);
}

bool RoomActivityController::IsBlockerPassed() {
    return Prefs().GetInt(BlockerPassedKey) == 1;
}

void RoomActivityController::PassBlocker() {
    Prefs().SetInt(BlockerPassedKey, 1);
}

bool RoomActivityController::IsActivityAvailable() {
    if (Locator::Hero()->IsOnGyroscooter()) return false;
    if (!Blocker) PassBlocker();
    // A bought blocker that is not yet passed skips both the pause and the check for a running
    // mishap. StartActivity passes it, so this shortcut works for one mishap.
    if (!IsBlockerPassed() && Blocker->IsFlaggedBought()) return true;
    return !IsActivityScaringRoom &&
           Time::Now() >= _timeLastActivityEnded + RandomIntValue(TimerBeforeStartActivity, false);
}

void RoomActivityController::StartActivity(ScaringRoomAI& room) {
    PassBlocker();
    IsActivityScaringRoom = room;
    // Moves on before the event is raised, so listeners already read the following index: 1
    // becomes 2, and 3 + 1 = 4 wraps to 0.
    SetActivityCount(_activityCount + 1);
    OnActivityStartedEvent();
}

void RoomActivityController::EndActivity() {
    InputManager::Instance()->Locker.UnLock();
    IsActivityScaringRoom = nullptr;
    _timeLastActivityEnded = Time::Now();
    OnActivityFinishedEvent();
}

}  // namespace Gameplay
