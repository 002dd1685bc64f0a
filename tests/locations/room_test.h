#pragma once

#include <algorithm>

#include "creatures/visitors/visitor.h"
#include "creatures/visitors/visitor_queue.h"
#include "locations/activities/room_activity_controller.h"
#include "locations/rooms/base_room_ai.h"
#include "locations/rooms/exhibits/exhibits_holder.h"
#include "locations/rooms/money_stuck.h"
#include "locations/rooms/room_logic.h"
#include "support/game_test.h"
#include "ui/input/input_manager.h"

namespace Testing {

using namespace Gameplay;

/// One bought room of the shipped game, with no mishaps and nobody in the line.
class RoomTest : public GameTest {
protected:
    using Group = std::vector<Ref<Visitor>>;

    /// `parts` are the ids of its exhibits, actors and upgrades that were bought earlier.
    void Open(const std::string& locationId, const std::string& roomId, std::vector<std::string> parts = {}) {
        _path = locationId + "/" + roomId;
        for (std::string& part : parts) part = _path + "/" + part;
        parts.push_back(_path);
        StartGame(parts);
        if (LocationLoader::CurrentLocation() != locationId) TravelTo(locationId);
        Hub = Location().Object().Find(roomId)->Get<BaseRoomComponentHolder>();
        Location().VisitorQueue->IsSpawnEnable = false;
        RoomActivityController::PassBlocker();
        Mishaps().TimerBeforeStartActivity = {100000, 100001};
    }

    void BuyPart(const std::string& id) { Buy(_path + "/" + id); }
    static RoomActivityController& Mishaps() { return *Location().RoomActivityController; }
    static bool IsInputLocked() { return InputManager::Instance()->Locker.IsLocked(); }
    ExhibitLogic& Exhibit(std::size_t index) const { return *Hub->ExhibitsHolder->ExhibitLogics().at(index); }

    /// Hands a visitor over as a carrier would.
    Visitor& Bring() {
        Visitor& visitor = Location().VisitorQueue->Spawner.SpawnVisitor(Hub->Object().ToWorld({0, 0, 1.5f}));
        visitor.GetOnArms();
        Hub->BaseRoomAI->AddVisitor(visitor);
        return visitor;
    }

    Group Fill() {
        Group group;
        for (int places = Hub->BaseRoomLogic->VisitorsLeft(); places > 0; --places) group.emplace_back(Bring());
        return group;
    }

    int Banknotes() const {
        const auto isTaken = [](const SceneObject* point) { return !point->Children().empty(); };
        return static_cast<int>(std::ranges::count_if(Hub->MoneyStuck->Points(), isTaken));
    }

    /// Plays until the whole group is back in the pool and has paid.
    bool SeeOff(const Group& group) {
        const auto isGone = [](const Visitor* visitor) { return !visitor->IsActiveAndEnabled(); };
        const bool haveLeft = PlayUntil([&] { return std::ranges::all_of(group, isGone); }, 90);
        Play(3);
        return haveLeft;
    }

    Ref<BaseRoomComponentHolder> Hub;

private:
    std::string _path;
};

}  // namespace Testing
