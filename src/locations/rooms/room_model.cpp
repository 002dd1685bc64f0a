/*
 * Looks up the room's data record on first use and turns its bought flag into the two room events.
 * A room that already counts as bought opens in its first frame. Otherwise the model listens for
 * the purchase, and drops the subscription once that has come.
 */
#include "locations/rooms/room_model.h"

#include <algorithm>
#include <stdexcept>

#include "economy/rating/rating_level_system.h"
#include "locations/location_logic.h"

namespace Gameplay {

RoomData& RoomModel::RoomData() const {
    if (!_roomData) _roomData = LocationModel->Data().GetRoomData(RoomId);
    if (!_roomData) throw std::logic_error(LocationModel->LocationId + " has no room " + RoomId);
    return *_roomData;
}

int RoomModel::CountExhibitsBoughtByStart() const {
    return static_cast<int>(std::ranges::count_if(RoomDef().ExhibitDefs, &BaseDef::BuyOnStart));
}

std::vector<UpgradeRoomData*> RoomModel::UnBoughtUpgrades() const {
    std::vector<UpgradeRoomData*> unbought;
    for (UpgradeRoomData& upgrade : RoomData().UpgradeRoomDatas) {
        if (!upgrade.CountsAsBought()) unbought.push_back(&upgrade);
    }
    return unbought;
}

void RoomModel::FirstFrame() {
    // A component that needs OnOpenRoom for such a room must subscribe before this frame, as
    // SuperRoomExpansion does in Created.
    if (IsBought()) return OnOpenRoom();
    RoomData().IsBought.Subscribe(this, &RoomModel::OnBoughtChanged);
}

void RoomModel::OnBoughtChanged(bool isBought, bool /*wasBought*/) {
    if (!isBought) return;
    RatingLevelSystem::Instance()->AddHorrorPoints();
    OnOpenRoom();
    RoomData().IsBought.OnChanged.RemoveAllOf(*this);
    OnBuyRoomEvent();
}

}  // namespace Gameplay
