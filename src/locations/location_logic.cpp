/*
 * Finds the current location, gives access to its definition, saved data and rooms, and puts out
 * its start money. Locator searches the scene for the location, while LocationModel looks its
 * record up by LocationId in the player's saves on each call. Created arranges for
 * OnLocationLoaded to be raised from HighExecutionLevel's start event, and FirstFrame spawns the
 * money case if it is still due.
 */
#include "locations/location_logic.h"

#include "economy/money/money_props.h"
#include "economy/rewards/reward_managers.h"
#include "foundation/data/player_saves.h"
#include "foundation/helpers/extensions.h"
#include "foundation/lifetime_components.h"
#include "foundation/locator.h"
#include "foundation/pool/pool.h"
#include "locations/rooms/room_component_holders.h"
#include "locations/rooms/room_model.h"
#include "locations/rooms/room_upgrades.h"

namespace Utils {

Ref<LocationLogic> Locator::LocationLogic() {
    static RunStatic<Ref<Gameplay::LocationLogic>> cache;
    // A location that was left lingers, switched off, while the next one already starts.
    if (*cache && (*cache)->IsActiveAndEnabled()) return *cache;
    const auto found = Scenes::FindAll<Gameplay::LocationLogic>();
    if (found.size() > 1) Log::Error("Location is more then one!");
    // With none or several found the cache becomes null, so the caller gets null and the next call
    // searches again.
    return *cache = found.size() == 1 ? found.front() : nullptr;
}

}  // namespace Utils

namespace Gameplay {

const LocationDef& LocationModel::Def() const {
    return Data().Def;
}

LocationData& LocationModel::Data() const {
    LocationData* data = PlayerSaves::I().PlacementsData.GetLocationData(LocationId);
    if (!data) throw std::logic_error("the definitions have no location " + LocationId);
    return *data;
}

int LocationModel::BoughtEmployees() const {
    return Data().EmployeeDatas.CountFlaggedBought();
}

Ref<LocationLogic> LocationLogic::Above(const SceneObject& object) {
    return TheOnly(object.GetAllInParents<LocationLogic>(), "Location not found!", "Location is more then one!");
}

const std::vector<Ref<BaseRoomComponentHolder>>& LocationLogic::Rooms() {
    // Rooms added after a successful search are not seen; a location without rooms is searched
    // again on each call.
    if (_rooms.empty()) _rooms = Object().GetAllInChildren<BaseRoomComponentHolder>();
    return _rooms;
}

LocationModel& LocationLogic::LocationModel() const {
    return *Ref(Object().Get<Gameplay::LocationModel>());
}

Ref<MoneyRewardManager> LocationLogic::MoneyRewardManager() const {
    return Object().GetInChildren<Gameplay::MoneyRewardManager>();
}

int LocationLogic::BoughtRooms() {
    int count = 0;
    for (const auto& room : Rooms()) count += room->RoomModel->IsBought() ? 1 : 0;
    return count;
}

int LocationLogic::MaxVisitorsInRooms() {
    int places = 0;
    // Adds up the places of every room, with no check here of whether it is bought.
    for (const auto& room : Rooms()) places += room->RoomUpgrades->MaxVisitorInRoom();
    return places;
}

void LocationLogic::Created() {
    HighExecutionLevel->OnStartExecute.Add(this, [this] { OnLocationLoaded(*this); });
}

void LocationLogic::FirstFrame() {
    LocationData& data = LocationModel().Data();
    if (data.IsStartMoneyTaked.Value() || !data.Def.IsSpawnStartMoney) return;
    const Ref money = Pool::Instance()
                          .Get(Template::Find(data.Def.StartMoneyPrefab), MoneyCaseSpawnPoint->Position())
                          .Get<MoneyProps>();
    After(Seconds(0.1), {this, [this, money] { PlaceStartMoney(*money); }});
    // Saved only when the money is taken, so a case left behind is put out again the next time the
    // location starts. The lambda refers to the saved record itself, which must outlive the
    // subscription.
    money->OnMoneyTaken.Add(this, [&data] { data.IsStartMoneyTaked.SetValue(true); });
}

void LocationLogic::PlaceStartMoney(MoneyProps& money) const {
    money.SetValue(LocationModel().Def().NumStartMoney);
    money.Object().SetPosition(MoneyCaseSpawnPoint->Position());
}

}  // namespace Gameplay
