/*
 * Opens and closes a room, and derives its capacity, payment and scare figures from the room's
 * other parts. On creation the saved state is applied, and a room not yet bought waits for its
 * opening event. The scaring and mirror rooms build on the base opening and hook their actors onto
 * its end, so these are switched only when the base has finished.
 */
#include "locations/rooms/room_logic.h"

#include "creatures/actors/actor.h"
#include "economy/money_takers/upgrade_money_taker.h"
#include "engine/core/time.h"
#include "engine/tweens/tweens.h"
#include "foundation/helpers/extensions.h"
#include "foundation/helpers/helper.h"
#include "locations/camera/camera_show_target.h"
#include "locations/rooms/exhibits/exhibits_holder.h"
#include "locations/rooms/room_component_holders.h"
#include "locations/rooms/room_model.h"
#include "locations/rooms/room_props.h"
#include "locations/rooms/room_upgrades.h"
#include "locations/rooms/scaring/scaring_room_ai.h"
#include "ui/widgets/small_widgets.h"

namespace Gameplay {

int BaseRoomLogic::VisitorsLeft() const {
    return BaseRoomComponentHolder->RoomUpgrades->MaxVisitorInRoom() -
           BaseRoomComponentHolder->BaseRoomAI->VisitorsCount();
}

int BaseRoomLogic::MoneyForDrop() const {
    // One banknote for each bought exhibit.
    return BaseRoomComponentHolder->ExhibitsHolder->CountBoughtExhibits();
}

void BaseRoomLogic::UpdateRoomCapacity() {
    const auto& room = *BaseRoomComponentHolder;
    room.RoomCapacity->SetCurrentCapacity(room.BaseRoomAI->VisitorsCount(), room.RoomUpgrades->MaxVisitorInRoom());
}

void BaseRoomLogic::ShowUpgradesBar() {
    _timeLastShowBar = Time::Now();
}

bool BaseRoomLogic::IsUpgradeBarEnable() const {
    // Nothing switches the bar off: it lapses when the last call of ShowUpgradesBar is no longer
    // recent, so whoever wants it to stay has to keep calling.
    return IsRecent(_timeLastShowBar);
}

void BaseRoomLogic::Created() {
    RoomModel& model = *BaseRoomComponentHolder->RoomModel;
    SetEnableRoom(model.IsBought());
    if (!model.IsBought()) model.OnOpenRoom.Add(this, [this] { StartRoutine(OpenAfterPurchase()); });
}

Routine BaseRoomLogic::OpenAfterPurchase() {
    co_await Seconds(OpenDelay);
    // The camera is sent first, so that the growth of the room can be watched.
    CameraShowTarget::Instance()->AddTargetForShow(*CameraLookingPoint, CameraShowTime);
    SetEnableRoom(true);
    UpdateRoomCapacity();
}

void BaseRoomLogic::SetEnableRoom(bool value, Action<> callback) {
    SetAllActive(RoomObjectsForDisable, value);
    if (!value) {
        RoomBody->SetLocalScale(0);
        // Closing has no animation, so the callback runs before this method returns. On opening it
        // runs only after ScaleDelay and another half second.
        return Finish(false, callback);
    }
    for (SceneObject* wall : ExternalWalls) {
        const auto putAway = [wall] { wall->SetActive(false); };
        // The walls start together with the room's growth but take 0.2 seconds against its 0.5, so
        // they are gone before it has full size.
        Tweens::LocalMoveY(*wall, -1, 0.2f).SetDelay(ScaleDelay).SetEase(Ease::InBack).OnComplete({wall, putAway});
    }
    const auto grown = [this, callback] { Finish(true, callback); };
    Tweens::Scale(*RoomBody, 1, 0.5f).SetDelay(ScaleDelay).OnComplete({this, grown});
}

void BaseRoomLogic::Finish(bool isOpen, const Action<>& callback) {
    // Kinematic doors do not yield to physics, so a door can be pushed open only once the room is
    // fully grown.
    for (const auto& door : Doors) door->SetKinematic(!isOpen);
    callback();
}

Action<> BaseRoomLogic::ThenSwitchActors(bool value, Action<> callback) {
    return {this, [this, value, callback = std::move(callback)] {
                // The caller's callback comes first and still finds the actors in their former
                // state.
                callback();
                for (const ActorInf& inf : ActorHolder.ActorsInf) inf.Actor->Object().SetActive(value);
            }};
}

float ScaringRoomLogic::MaxVisitorScareProgress() const {
    const auto share = [](int part, int whole) {
        // A room without actors or exhibits has a whole of 0, which must not be divided by.
        return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.f;
    };
    const RoomModel& model = *BaseRoomComponentHolder->RoomModel;
    // With 3 of 4 exhibits and 1 of 2 actors this gives 0.7 * 0.75 + 0.3 * 0.5 = 0.675. A room
    // that has no actors reaches 0.7 at most.
    return 0.7f * share(MoneyForDrop(), model.CountExhibits()) +
           0.3f * share(model.CountBoughtActors(), model.CountActors());
}

void ScaringRoomLogic::SetEnableRoom(bool value, Action<> callback) {
    BaseRoomLogic::SetEnableRoom(value, ThenSwitchActors(value, std::move(callback)));
    // Switched right away, whereas the actors wait for the end of the opening.
    UpgradeMoneyTaker->SetActive(value, true);
}

void ScaringRoomLogic::FirstFrame() {
    BaseRoomLogic::FirstFrame();
    if (BaseRoomComponentHolder->RoomModel->IsBought()) ActorHolder.PutBoughtActorsToSleep();
    // Only actors who are inactive at this moment get a listener.
    for (const auto& actor : ActorHolder.InactiveActors())
        actor->OnBuyEvent.Add(this, &ScaringRoomLogic::OnActorBought);
}

void ScaringRoomLogic::OnActorBought(Actor& actor) {
    // During picking the bought actors sleep, so a new one joins them. In another state it is left
    // as it is.
    if (ScaringRoomAI->StatePickingVisitors.IsCurrentState) actor.FallAsleep();
}

void MirrorRoomLogic::SetEnableRoom(bool value, Action<> callback) {
    BaseRoomLogic::SetEnableRoom(value, ThenSwitchActors(value, std::move(callback)));
}

}  // namespace Gameplay
