/*
 * Finds the exhibit's saved data through the room above it and turns its bought flag into events.
 * A purchase from earlier raises only the open event, on the first frame. One made later raises
 * the buy event as well, adds horror points and advances quests.
 */
#include "locations/rooms/exhibits/exhibit_model.h"

#include "economy/rating/rating_level_system.h"
#include "foundation/helpers/extensions.h"
#include "locations/location_logic.h"
#include "locations/rooms/room_model.h"

namespace Gameplay {

ExhibitData* ExhibitModel::ExhibitData() const {
    // The flag is set before the search, so a failed search is not repeated: later calls return
    // null at once.
    if (std::exchange(_isSetUp, true)) return _exhibitData;
    if (!TheOnly(Object().GetAllInParents<LocationModel>(), "ExhibitModel: Location not found!",
                 "ExhibitModel: Locations is more then one!")) {
        return nullptr;
    }
    const auto room = TheOnly(Object().GetAllInParents<RoomModel>(), "ExhibitModel: Room not found!",
                              "ExhibitModel: Rooms is more then one!");
    return _exhibitData = room ? room->RoomData().GetExhibitData(ExhibitId) : nullptr;
}

void ExhibitModel::FirstFrame() {
    if (!_exhibitData) return;
    if (_exhibitData->IsBought.Value()) return OnOpenExhibit();
    _exhibitData->IsBought.Subscribe(this, &ExhibitModel::OnBoughtChanged);
}

void ExhibitModel::OnBoughtChanged(bool isBought, bool /*wasBought*/) {
    if (!isBought) return;
    RatingLevelSystem::Instance()->AddHorrorPoints();
    OnBuyExhibitEvent();
    OnOpenExhibit();
    OnQuestValueAdded->Raise(typeid(ExhibitModel));
    // Unsubscribing keeps a later change of the flag from rewarding the same exhibit again.
    _exhibitData->IsBought.OnChanged.RemoveAllOf(*this);
}

}  // namespace Gameplay
