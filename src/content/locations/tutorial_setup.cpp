/*
 * Builds the tutorial object of a location and hands its Tutor component what each step needs:
 * money to pick up, two purchases, then the arrival and placing of the first visitor. Positions
 * come from the plan's first room and pay spots from the built room, so both arguments must
 * describe the same room.
 */
#include "content/locations/tutorial_setup.h"

#include "content/hud/pointers.h"
#include "economy/money_takers/money_taker_logic.h"
#include "economy/money_takers/upgrade_money_taker.h"
#include "economy/tutorial/tutor.h"
#include "locations/location_logic.h"
#include "locations/rooms/room_component_holders.h"
#include "locations/rooms/room_logic.h"
#include "ui/pointers/circle_tutor.h"

namespace Content {
namespace {

// Splits the sum over bundles on a circle of radius 0.65, 72 degrees apart. Integer division drops
// the remainder, so the first bundle takes it: 103 becomes 23, 20, 20, 20 and 20, which adds up
// again.
void ScatterMoney(TutorStateTakeStartMoney& step, SceneObject& place, int sum) {
    constexpr int Bundles = 5;
    step.MoneyPrefab = Template::Find("MoneyBundle");
    step.MoneyContainer = place;
    for (int i = 0; i < Bundles; ++i) {
        const Vec3 offset = Euler(0, 360.f * static_cast<float>(i) / Bundles, 0) * Vec3(0, 0, 0.65f);
        step.MoneysForTutor.push_back({place.AddChild("Bundle", offset), sum / Bundles + (i == 0 ? sum % Bundles : 0)});
    }
}

/// The tutorial's hand points at the second row of the exhibit window, which lists only what has a price.
const ExhibitDef& SecondForSale(const RoomDef& room) {
    std::vector<const ExhibitDef*> forSale;
    for (const ExhibitDef& exhibit : room.ExhibitDefs) {
        if (!exhibit.BuyOnStart()) forSale.push_back(&exhibit);
    }
    // Throws std::out_of_range when fewer than two exhibits have a price. The result refers into
    // the room's own list, so it must not outlive that.
    return *forSale.at(1);
}

}  // namespace

void AddTutorial(LocationLogic& location, const LocationPlan& plan, const BuiltRoom& room) {
    const RoomDef& def = plan.Def.RoomDefs.front();
    const Vec3& door = plan.Floor.Rooms.front().Door;
    SceneObject& object = location.Object().AddChild("Tutorial");
    auto& tutor = object.Add<Tutor>();
    // Inactive spots are collected too, or one that is switched on later would be missed. The two
    // that the tutorial itself uses are then dropped, compared by address.
    tutor.MoneyTakersForDisable = location.Object().GetAllInChildren<PaySpot>(Include::Inactive);
    std::erase_if(tutor.MoneyTakersForDisable,
                  [&](const PaySpot* spot) { return spot == &room.BuySpot || spot == &room.ExhibitsSpot; });

    ScatterMoney(tutor.StateTakeStartMoney, object.AddChild("Start money", plan.Floor.StartMoney),
                 def.Price + def.ExhibitsPrices.at(0));

    tutor.StateBuyRoom.IdForBuying = {plan.Def.ID, def.ID};
    tutor.StateBuyRoom.MoneyTaker = room.BuySpot;
    tutor.StateBuyRoom.Circle = AddCircleWave(object, door + RoomLayout::BuySpot);

    tutor.StateUpgradeRoom.IdForBuying = {plan.Def.ID, def.ID, SecondForSale(def).ID};
    tutor.StateUpgradeRoom.MoneyTaker = room.ExhibitsSpot;
    tutor.StateUpgradeRoom.Circle = AddCircleWave(object, door + RoomLayout::ExhibitsSpot);
    // Its spot appears with the room, half a second after the purchase.
    tutor.StateUpgradeRoom.EnterDelay = 1;

    tutor.StateTakeFirstVisitor.VisitorStartPos = object.AddChild("First visitor", plan.Floor.Entrance);
    tutor.StateTakeFirstVisitor.Circle = AddCircleWave(object, plan.Floor.Entrance);

    tutor.StatePlaceFirstVisitor.RoomLogic = room.Holder.BaseRoomLogic;
    tutor.StatePlaceFirstVisitor.Circle = AddCircleWave(object, door + RoomLayout::WaitPoints.front());
}

}  // namespace Content
