/*
 * Turns a playthrough into a folder of numbered pictures. Purchases arrive through an event, while
 * the other milestones are found by polling in Look, which has to run after every frame. Either
 * way ShootOnce queues a plan with a delay in frames, and Look counts the plans down and saves the
 * screen when one is due. Names already seen are skipped, so each milestone is pictured once.
 */
#include "playtest/album.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "creatures/hero/hero.h"
#include "foundation/locator.h"
#include "locations/activities/room_activity_controller.h"
#include "locations/location_logic.h"
#include "locations/rooms/base_room_ai.h"
#include "locations/rooms/room_component_holders.h"
#include "locations/rooms/room_model.h"
#include "ui/input/input_manager.h"
#include "ui/windows/base_window.h"

namespace Playtest {

Album::Album(std::string folder, Playthrough& game) : _folder(std::move(folder)), _game(game) {
    std::filesystem::create_directories(_folder);
    game.OnPurchase.Add(this, [this](const Possession& purchase) { ShootOnce(purchase.Name, 1.6); });
}

void Album::Look() {
    if (_game.Around().IsReady()) NoteMilestones(_game.Around());
    // The countdown goes on even while the surroundings are not ready. A plan queued above loses
    // its first frame in this same call.
    for (Plan& plan : _plans) {
        if (--plan.FramesLeft == 0) Shoot(plan.Name);
    }
    // Erased after the loop, because removing a plan inside it would invalidate the iteration.
    std::erase_if(_plans, [](const Plan& plan) { return plan.FramesLeft == 0; });
}

void Album::Shoot(std::string name) {
    std::ranges::replace(name, ' ', '-');
    // The count is raised first, so numbering starts at 001: "carrying 3" as the seventh picture
    // becomes "007-carrying-3.png".
    _screen.SaveScreenshot(fmt::format("{}/{:03}-{}.png", _folder, ++_count, name));
}

void Album::NoteMilestones(const Surroundings& around) {
    for (const BaseWindow* window : around.Windows) {
        if (window->IsOpen()) ShootOnce(TypeName(typeid(*window)), 0.4);
    }
    // Open windows are noted above even when the surroundings are not fresh; everything below
    // needs fresh ones.
    if (!around.IsFresh()) return;

    ShootOnce(around.LocationId, 1.5);
    if (!_game.Doing().empty()) ShootOnce(around.LocationId + " " + _game.Doing(), 1);
    if (Run::Current().IsPaused()) ShootOnce("advertisement", 0.5);
    const Hero& hero = *Locator::Hero();
    if (hero.IsOnVehicle()) ShootOnce(hero.IsOnBicycle() ? "bicycle" : "gyroscooter", 3);
    // The count is part of the name, so full hands are pictured again once they hold a different
    // number.
    if (hero.Inv->IsFull()) ShootOnce(fmt::format("carrying {}", hero.Inv->Count()), 1);
    NoteMishap(around);
    for (const BaseRoomComponentHolder* room : around.Location->Rooms()) NoteRoom(*room);
}

void Album::NoteRoom(const BaseRoomComponentHolder& room) {
    if (room.BaseRoomAI->IsPicking()) return;
    ShootOnce(room.RoomModel->RoomId + " in use", 0.2);
    const Vec3 toHero = HeroPosition() - room.Object().Position();
    const bool isInView = std::abs(toHero.x) < 1.5f && toHero.z > -2.5f && !InputManager::Instance()->Locker.IsLocked();
    // A room has one place more than its upgrades: with two upgrades, three visitors fill it and
    // two do not.
    const bool isFullHouse = room.BaseRoomAI->VisitorsCount() > room.RoomModel->CountUpgrades();
    if (isInView && isFullHouse && !Run::Current().IsPaused()) ShootOnce(room.RoomModel->RoomId + " full house", 0.05);
}

void Album::NoteMishap(const Surroundings& around) {
    const RoomActivityController& mishaps = *around.Location->RoomActivityController;
    if (!mishaps.IsActivityScaringRoom) return;
    // The controller has already moved on to the next kind.
    constexpr const char* KindsByNext[] = {"puddle", "broken exhibit", "faint", "sleeping actor"};
    // The lookup is unchecked, so ActivityCount must stay within 0 to 3; 0 gives "puddle".
    const std::string kind = KindsByNext[mishaps.ActivityCount()];
    ShootOnce(kind, 1.5);
    ShootOnce(kind + " on the television", 3.5);
    // A locked input counts as the chore only when no question is on screen.
    if (InputManager::Instance()->Locker.IsLocked() && !IsAskingSomething(around)) ShootOnce(kind + " chore", 0.2);
}

void Album::ShootOnce(const std::string& name, double delaySeconds) {
    // A name is marked as seen when it is planned, not when it is shot, so polling the same state
    // each frame queues it once. The delay is cut to whole frames and must come to at least one: a
    // plan starting at 0 would drop to -1 and never be shot or erased.
    if (_seen.insert(name).second) _plans.push_back({name, static_cast<int>(delaySeconds / Playthrough::FrameTime)});
}

}  // namespace Playtest
