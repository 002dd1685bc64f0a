#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Utils {

class HighExecutionLevel;

}  // namespace Utils

namespace Gameplay {

class BaseRoomComponentHolder;
class LocationData;
class MoneyProps;
class MoneyRewardManager;
class RewardManagerHolder;
class RoomActivityController;
class VisitorQueue;
struct LocationDef;

/// Ties a location's root to its definition and its saved data.
class LocationModel : public Component {
public:
    std::string LocationId;

    const LocationDef& Def() const;
    LocationData& Data() const;
    int BoughtEmployees() const;
};

/// The root of one floor of the attraction, where the rest of the game finds its parts.
class LocationLogic : public Component {
public:
    /// After the first frame of every other component of the location.
    Event<LocationLogic&> OnLocationLoaded;
    Event<LocationLogic&> OnLocationDestroy;

    Ref<Gameplay::VisitorQueue> VisitorQueue;
    Ref<SceneObject> VisitorEndPoint;
    Ref<SceneObject> EmployeePointForTakeVisitor;
    Ref<SceneObject> EmployeeAfkPoint;
    Ref<SceneObject> ElevatorPoint;
    Ref<SceneObject> HallPoint;
    Ref<SceneObject> MoneyCaseSpawnPoint;
    Ref<Utils::HighExecutionLevel> HighExecutionLevel;
    Ref<Gameplay::RoomActivityController> RoomActivityController;
    Ref<Gameplay::RewardManagerHolder> RewardManagerHolder;

    /// The one location that `object` is part of; logs an error and gives none otherwise.
    static Ref<LocationLogic> Above(const SceneObject& object);

    /// Collected on first use.
    const std::vector<Ref<BaseRoomComponentHolder>>& Rooms();
    Gameplay::LocationModel& LocationModel() const;
    Ref<Gameplay::MoneyRewardManager> MoneyRewardManager() const;
    int BoughtRooms();
    int MaxVisitorsInRooms();

private:
    void Created() override;
    void FirstFrame() override;
    void Destroyed() override { OnLocationDestroy(*this); }

    void PlaceStartMoney(MoneyProps& money) const;

    std::vector<Ref<BaseRoomComponentHolder>> _rooms;
};

}  // namespace Gameplay
