/*
 * Holds the rules that a played game must not break, and throws as soon as one fails. The money
 * watch listens to the wallet and to pickups, then settles the two against each other every frame
 * and compares spending with the estate after a survey. The stuck watch runs on fresh looks only
 * and remembers since when each complaint has held, throwing once one outlasts its limit.
 */
#include "playtest/watches.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "creatures/actors/actor.h"
#include "creatures/employees/employee.h"
#include "creatures/visitors/visitor.h"
#include "creatures/visitors/visitor_faint.h"
#include "economy/money/money_props.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/run.h"
#include "foundation/data/player_saves.h"
#include "locations/location_logic.h"
#include "locations/rooms/base_room_ai.h"
#include "locations/rooms/hero_trigger.h"
#include "locations/rooms/room_component_holders.h"
#include "locations/rooms/room_model.h"
#include "playtest/answers.h"
#include "ui/input/input_manager.h"

namespace Playtest {
namespace {

/// Some rewards arrive a moment after their window has closed.
constexpr double RewardDelay = 2;

bool IsInARoom(const Visitor* visitor, LocationLogic& location) {
    return std::ranges::any_of(location.Rooms(), [visitor](const BaseRoomComponentHolder* room) {
        return std::ranges::any_of(room->BaseRoomAI->VisitorsInRoom(),
                                   [=](const Visitor* in) { return in == visitor; });
    });
}

}  // namespace

void MoneyWatch::Begin() {
    MoneyProperty& money = PlayerSaves::I().Money;
    if (_wallet && *_wallet != money.Value()) {
        throw BrokenWatch(
            fmt::format("the wallet held {} before the restart and {} after it", *_wallet, money.Value()));
    }
    _wallet = money.Value();
    // Puts the end of the grace period at time 0, so a reward from the previous run excuses
    // nothing in this one.
    _lastRewardTime = -RewardDelay;
    money.OnChanged.Add(this, &MoneyWatch::OnWalletChanged);
}

void MoneyWatch::CheckIncome(const Surroundings& around) {
    // Renewed on every frame with a question open, so the delay counts from the last such frame.
    if (IsAskingSomething(around)) _lastRewardTime = Time::Now();
    if (around.IsFresh()) FollowPickups(around);
    // Both counters are emptied every frame. With 50 gained and 30 picked up, 20 were granted,
    // which is accepted only during a question or shortly after; with 30 picked up and nothing
    // gained the result is -30 and throws.
    const std::int64_t granted = std::exchange(_gained, 0) - std::exchange(_pickedUp, 0);
    // A wallet at the limit of its type cannot take in more, so picked-up money may rightly be
    // missing from it.
    if (_wallet == std::numeric_limits<int>::max()) return;
    if (granted < 0) throw BrokenWatch(fmt::format("{} that was picked up did not reach the wallet", -granted));
    if (granted > 0 && Time::Now() > _lastRewardTime + RewardDelay) {
        throw BrokenWatch(fmt::format("{} came from nowhere", granted));
    }
}

void MoneyWatch::CheckSpending(const Estate& estate) {
    // Noted before the comparison, so `HasSpentSinceCheck` turns false even when the sums agree
    // and the method returns early.
    _checkedSpent = _spent;
    if (_spent == estate.Invested()) return;
    throw BrokenWatch(fmt::format("{} has left the wallet, but {} has been invested", _spent, estate.Invested()));
}

void MoneyWatch::OnWalletChanged(int now, int before) {
    _wallet = now;
    (now > before ? _gained : _spent) += std::abs(std::int64_t{now} - before);
}

void MoneyWatch::FollowPickups(const Surroundings& around) {
    for (MoneyProps* pickup : around.Pickups) {
        // The same pickup is listed again on later looks. Without removing the earlier listener,
        // one worth 30 would count as 60.
        pickup->OnMoneyTaken.RemoveAllOf(*this);
        pickup->OnMoneyTaken.Add(this, [this, pickup] { _pickedUp += pickup->Value(); });
    }
}

void StuckWatch::Check(const Surroundings& around) {
    if (!around.IsFresh()) return;
    CheckVisitors(around);
    CheckStaff(around);
    CheckRooms(around);
    CheckInput(around);
    // Complaints that did not hold in this check are forgotten here, so a condition that lapses
    // starts its time from zero when it returns.
    _since = std::exchange(_stillSo, {});
}

void StuckWatch::CheckVisitors(const Surroundings& around) {
    for (const Visitor* visitor : around.Visitors) {
        const bool isLookedAfter = visitor->IndexInQueue() != Visitor::NotQueued || visitor->IsOnArms() ||
                                   visitor->Fainter->Trigger->IsArmed() || IsInARoom(visitor, *around.Location);
        Limit(visitor->Object(), "has not gone back to the pool", !isLookedAfter, 60);
        Limit(visitor->Object(), "does not arrive", !visitor->IsOnArms() && !visitor->IsInPoint(), 60);
    }
}

void StuckWatch::CheckStaff(const Surroundings& around) {
    for (const Actor* actor : around.Actors) {
        Limit(actor->Object(), "does not arrive", actor->IsActiveAndEnabled() && !actor->Movement->IsInPoint(), 30);
    }
    const auto hasPlace = [](const BaseRoomComponentHolder* room) { return room->BaseRoomAI->HasPlace(); };
    // An employee with a full load has a reason to stand still while no room has a place, and is
    // not blamed then.
    const bool hasWork = std::ranges::any_of(around.Location->Rooms(), hasPlace);
    for (const Employee* employee : around.Employees) {
        const bool isStill = employee->IsActiveAndEnabled() && Length(employee->Agent->Velocity()) < 0.3f;
        Limit(employee->Object(), "stands about with a load", isStill && hasWork && employee->IsFullInventory(), 60);
    }
}

void StuckWatch::CheckRooms(const Surroundings& around) {
    const bool hasMishap = around.WaitingChore() != nullptr;
    for (const BaseRoomComponentHolder* room : around.Location->Rooms()) {
        // A room without a free place is suspicious only while no mishap is waiting for the hero,
        // since that may be what blocks it.
        const bool isBusy = room->RoomModel->IsBought() && !room->BaseRoomAI->HasPlace();
        Limit(room->Object(), "takes no new visitors", isBusy && !hasMishap, 90);
    }
}

void StuckWatch::CheckInput(const Surroundings& around) {
    const InputManager& input = *InputManager::Instance();
    const bool isAsking = IsAskingSomething(around);
    Limit(input.Object(), "is locked with nothing to answer", input.Locker.IsLocked() && !isAsking, 15);
}

void StuckWatch::Limit(const SceneObject& subject, const char* complaint, bool isSo, double limitSeconds) {
    if (!isSo) return;
    // The key compares addresses, not text, so a complaint must be a string literal or something
    // else that outlives the maps.
    const Since::key_type key{&subject, complaint};
    const double since = _since.contains(key) ? _since.at(key) : Time::Now();
    _stillSo[key] = since;
    // With a limit of 60, a complaint first seen at 100 still passes at 160 and throws at the
    // first check after that.
    if (Time::Now() - since <= limitSeconds) return;
    const Vec3 at = subject.Position();
    throw BrokenWatch(fmt::format("{} at ({:.1f}, {:.1f}) {}", subject.Name, at.x, at.z, complaint));
}

}  // namespace Playtest
