/*
 * Chooses what the hero should do next, without moving him. NextErrand asks the Choice methods in
 * a fixed order, takes the first that has an answer and falls back on waiting by the queue. Each
 * method reads the surroundings, the estate and the hero afresh, and the planner keeps nothing
 * between calls. An errand carries its own end condition: the IsDone functions hold what they
 * watch and do not refer to the planner, so they can be asked again later.
 */
#include "playtest/errands.h"

#include <algorithm>

#include "creatures/hero/hero.h"
#include "creatures/vehicles/bicycle.h"
#include "creatures/visitors/visitor.h"
#include "creatures/visitors/visitor_queue.h"
#include "economy/income/passive_income_place.h"
#include "economy/money/money_props.h"
#include "economy/money_takers/pay_spot.h"
#include "economy/rewards/reward_props.h"
#include "engine/tweens/tweens.h"
#include "foundation/locator.h"
#include "locations/location_logic.h"
#include "locations/rooms/base_room_ai.h"
#include "locations/rooms/hero_trigger.h"
#include "locations/rooms/room_component_holders.h"
#include "locations/rooms/room_logic.h"
#include "locations/rooms/room_model.h"
#include "playtest/walker.h"
#include "services/ads/my_ads_manager.h"

namespace Playtest {
namespace {

constexpr float ShortDetour = 7;

// Null when the hero is not on a bicycle, so callers use the result both as a test and as a second
// place for visitors.
const Bicycle* RiddenBicycle() {
    const Hero& hero = *Locator::Hero();
    return hero.IsOnBicycle() ? hero.Object().GetInChildren<Bicycle>() : nullptr;
}

// Three visitors with the hero and four on his bicycle make seven.
int Carried() {
    const Bicycle* bicycle = RiddenBicycle();
    return Locator::Hero()->Inv->Count() + (bicycle ? bicycle->VisitorsCount() : 0);
}

// Room in either place is enough; a full hero can still load a bicycle that has space.
bool CanCarryMore() {
    const Bicycle* bicycle = RiddenBicycle();
    return !Locator::Hero()->Inv->IsFull() || (bicycle && !bicycle->IsFull());
}

int FreePlaces(LocationLogic& location) {
    int places = 0;
    for (const BaseRoomComponentHolder* room : location.Rooms()) places += room->BaseRoomLogic->VisitorsLeft();
    return places;
}

/// A room that pays well, is close, and starts once the hero's load is in it.
float Appeal(const BaseRoomComponentHolder& room) {
    const int places = room.BaseRoomLogic->VisitorsLeft();
    // Zero stands for a full room, and DeliverVisitors relies on that to reject the best room when
    // all are full.
    if (places <= 0) return 0;
    // Actors count once, however many there are: four exhibits and two actors give 1 + 4 + 3 = 8.
    const int notes = 1 + room.RoomModel->CountBoughtExhibits() + 3 * std::min(1, room.RoomModel->CountBoughtActors());
    const float distance = DistanceFromHero(room.BaseRoomAI->WaitPoints().front()->Position());
    // The value doubles when the load would fill the room. With 8 notes, 3 places, 5 carried and a
    // distance of 5 this is 16 / 20 = 0.8, against 0.4 if the load were too small. The 15 keeps
    // the divisor above zero when the hero is already there.
    return static_cast<float>(notes * (places <= Carried() ? 2 : 1)) / (distance + 15);
}

bool IsLying(const MoneyProps* pickup) {
    return pickup && pickup->IsActiveAndEnabled() && !pickup->IsFlying();
}

}  // namespace

Errand Planner::NextErrand() const {
    // The order is the priority. Money is considered twice: before fetching visitors only if it is
    // close or pays for the next wish, and afterwards wherever it lies.
    for (const auto consider :
         {&Planner::Travel, &Planner::DeliverVisitors, &Planner::ResolveMishap, &Planner::Buy, &Planner::TakeOffer,
          &Planner::CollectWorthwhileMoney, &Planner::FetchVisitors, &Planner::CollectMoney}) {
        if (Choice choice = (this->*consider)()) return std::move(*choice);
    }
    return WaitByQueue();
}

Planner::Choice Planner::Travel() const {
    if (PlaceToBe(_estate) == _around.LocationId) return std::nullopt;
    // IsDone stays empty, as it does for waiting and for purchases without a spot. Calling an
    // empty std::function throws, so it must be tested first.
    return Errand{.Name = "travel", .Target = _around.TravelSpot->Object(), .NeedsEntry = true};
}

Planner::Choice Planner::DeliverVisitors() const {
    if (Carried() == 0) return std::nullopt;
    const auto appeal = [](const BaseRoomComponentHolder* room) { return Appeal(*room); };
    // The location needs at least one room, since ranges::max has no result for an empty range.
    const Ref<BaseRoomComponentHolder> room = std::ranges::max(_around.Location->Rooms(), {}, appeal);
    // A room with a mishap may take nobody until the hero has dealt with it.
    if (appeal(room) == 0 || (!room->BaseRoomAI->IsPicking() && ResolveMishap())) return std::nullopt;
    // A room that fills up ends the errand even if visitors are left over; the next plan then
    // finds them another room.
    return Errand{.Name = "deliver visitors",
                  .Target = room->BaseRoomAI->WaitPoints().front(),
                  .IsDone = [room] { return Carried() == 0 || room->BaseRoomLogic->IsFull(); },
                  .Reach = 1.8f,
                  .Patience = 3};
}

Planner::Choice Planner::ResolveMishap() const {
    const Ref<HeroTrigger> zone = _around.WaitingChore();
    if (!zone) return std::nullopt;
    return Errand{.Name = "resolve a mishap", .Target = zone->Object(), .IsDone = [zone] { return !zone->IsArmed(); }};
}

Planner::Choice Planner::Buy() const {
    const std::optional<Wish> wish = NextWish(_around, _estate);
    // The wallet must cover the whole cost before the hero sets out.
    if (!wish || wish->Cost > Wallet()) return std::nullopt;
    Errand errand{.Name = "buy", .Target = wish->Place, .Patience = 1, .NeedsEntry = true};
    if (const Ref<PaySpot> spot = wish->Spot) {
        errand.Patience = 8;
        // The price is remembered from the start of the errand. A spot that goes from 100 to 250
        // has therefore been paid, although it is still shown.
        errand.IsDone = [spot, price = spot->Price()] { return !spot->IsShown() || spot->Price() != price; };
    }
    return errand;
}

Planner::Choice Planner::TakeOffer() const {
    if (!_takesOffers || !MyAdsManager::IsRewardedLoaded()) return std::nullopt;
    for (const Ref<BaseRewardProp>& offer : _around.OfferSpots) {
        const auto isGone = [offer] { return !offer->IsActiveAndEnabled(); };
        // A hero who is already on a vehicle passes over offers other than money.
        const bool isSecondVehicle = Locator::Hero()->IsOnVehicle() && !offer->Object().Get<MoneyRewardProp>();
        if (isGone() || isSecondVehicle) continue;
        return Errand{.Name = "take an offer", .Target = offer->Object(), .IsDone = isGone, .NeedsEntry = true};
    }
    return std::nullopt;
}

Planner::Choice Planner::CollectWorthwhileMoney() const {
    Choice errand = CollectMoney();
    // Money nearer than 7 is taken at once, whatever it is worth. An empty choice is also passed
    // on here.
    if (!errand || DistanceFromHero(errand->Target->Position()) < ShortDetour) return errand;
    std::int64_t withinReach = Wallet();
    // Counts all the money lying about, not just the nearest pickup. With 40 in the wallet and
    // three notes of 10, a wish of 70 is worth the walk and one of 80 is not.
    for (const MoneyProps* pickup : _around.Pickups) withinReach += IsLying(pickup) ? pickup->Value() : 0;
    const std::optional<Wish> wish = NextWish(_around, _estate);
    return wish && withinReach >= wish->Cost ? errand : std::nullopt;
}

Planner::Choice Planner::FetchVisitors() const {
    const Ref<LocationLogic> location = _around.Location;
    // A bicycle makes one long round worth the wait; on foot it is better to keep the rooms busy.
    const auto hasEnough = [location] {
        const bool isQueueEmpty = location->VisitorQueue->Waiting().empty();
        // On a bicycle only a full load is enough. On foot an empty queue also ends the round, and
        // so does a load that matches the free places, such as four carried for four places.
        return !CanCarryMore() || (!RiddenBicycle() && (isQueueEmpty || Carried() >= FreePlaces(*location)));
    };
    // The same test guards the start and ends the errand, so a round that is already complete is
    // not begun.
    if (hasEnough()) return std::nullopt;
    Errand errand = WaitByQueue();
    errand.Name = "fetch visitors";
    errand.IsDone = hasEnough;
    errand.Patience = RiddenBicycle() ? 30 : 8;
    return errand;
}

Planner::Choice Planner::CollectMoney() const {
    const auto distance = [](const MoneyProps* pickup) { return DistanceFromHero(pickup->Object().Position()); };
    Ref<MoneyProps> nearest;
    for (MoneyProps* pickup : _around.Pickups) {
        // A note that is still falling from its visitor is not worth chasing.
        if (!IsLying(pickup) || Tweens::IsTweening(pickup->Object())) continue;
        // The strict comparison keeps the earlier of two pickups at equal distance.
        if (!nearest || distance(pickup) < distance(nearest)) nearest = pickup;
    }
    if (!nearest) return std::nullopt;
    return Errand{.Name = "collect money",
                  .Target = nearest->Object(),
                  .IsDone = [nearest] { return !IsLying(nearest); },
                  .Patience = 1,
                  .NeedsEntry = true};
}

Errand Planner::WaitByQueue() const {
    // Needs at least one point in the queue's container, because front is taken without a check.
    SceneObject* front = _around.Location->VisitorQueue->PointsBuilder.PointsContainer->Children().front();
    return {.Name = "wait", .Target = front, .Reach = 0.6f, .Patience = 0.5f};
}

}  // namespace Playtest
