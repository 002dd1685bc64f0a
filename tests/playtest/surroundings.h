#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/namespaces.h"

namespace UI {

class BaseWindow;
class SettingsExpandButton;

}  // namespace UI

namespace Quillmont {
class FullScreenAd;
}

namespace Gameplay {

class Actor;
class ActorUpgradeRoom;
class BaseRewardProp;
class Employee;
class HeroTrigger;
class ImprovementsPlace;
class LocationLogic;
class MoneyProps;
class PassiveIncomePlace;
class PaySpot;
class QuestMenu;
class Visitor;

}  // namespace Gameplay

namespace Playtest {

using namespace Gameplay;

/// What there is to see in one run. Searching the scene costs more than a frame of the game, so what stays is
/// listed once for each location, and what comes and goes twice a second.
class Surroundings {
public:
    /// After every frame.
    void Look();
    /// False while a location is being loaded; nothing below may be used then.
    bool IsReady() const { return Location != nullptr; }
    /// Whether the last look has listed the pickups and the visitors anew.
    bool IsFresh() const { return _isFresh; }
    /// Where the hero is needed for a mishap, or none.
    HeroTrigger* WaitingChore() const;

    /// Piles farther from the hero than this are not listed.
    float Sight = INFINITY;

    Ref<LocationLogic> Location;
    std::string LocationId;
    std::vector<Ref<BaseWindow>> Windows;
    std::vector<Ref<FullScreenAd>> Advertisements;
    Ref<QuestMenu> Quests;
    Ref<SettingsExpandButton> Settings;
    std::vector<Ref<PaySpot>> Spots;
    std::vector<Ref<ActorUpgradeRoom>> ActorCorners;
    std::vector<Ref<ImprovementsPlace>> ImprovementPlaces;
    std::vector<Ref<BaseRewardProp>> OfferSpots;
    Ref<PassiveIncomePlace> TravelSpot;
    std::vector<Ref<Actor>> Actors;
    std::vector<Ref<Employee>> Employees;

    std::vector<Ref<MoneyProps>> Pickups;
    std::vector<Ref<Visitor>> Visitors;

private:
    void ListLocation(LocationLogic& location);
    void ListComersAndGoers();

    std::vector<Ref<HeroTrigger>> _choreZones;
    Ref<LocationLogic> _arriving;
    int _framesThere = 0;
    bool _isFresh = false;
};

}  // namespace Playtest
