/*
 * Turns bought upgrades into visitor capacity and into the decoration that goes with it. Both the
 * replay at the start and a purchase during play pass through Grow, which refreshes the room's
 * counter and announces the new level. A purchase also adds horror points, may show the room on
 * camera, and counts for the quest.
 */
#include "locations/rooms/room_upgrades.h"

#include "economy/rating/rating_level_system.h"
#include "foundation/data/data_value_savable.h"
#include "foundation/helpers/extensions.h"
#include "locations/camera/camera_show_target.h"
#include "locations/rooms/room_component_holders.h"
#include "locations/rooms/room_logic.h"
#include "locations/rooms/room_model.h"
#include "ui/input/input_manager.h"

namespace Gameplay {

int RoomUpgrades::MaxVisitorInRoom() const {
    return RoomComponentsHolder->RoomModel->IsBought() ? _maxVisitorInRoom : 0;
}

void RoomUpgrades::FirstFrame() {
    const RoomModel& room = *RoomComponentsHolder->RoomModel;
    // Capacity starts at 1, so a room with two bought upgrades announces 2 and then 3. The room's
    // visuals subscribe in Created and therefore hear these replays.
    for (int replayed = 0; replayed < room.CountBoughtUpgrades(); ++replayed) Grow();
    for (UpgradeRoomData* upgrade : room.UnBoughtUpgrades())
        upgrade->IsBought.Subscribe(this, &RoomUpgrades::OnUpgradeBought);
}

void RoomUpgrades::Grow() {
    ++_maxVisitorInRoom;
    RoomComponentsHolder->BaseRoomLogic->UpdateRoomCapacity();
    OnUpgradeEvent(_maxVisitorInRoom);
}

void RoomUpgrades::OnUpgradeBought(bool isBought, bool /*wasBought*/) {
    if (!isBought) return;
    Grow();
    RatingLevelSystem::Instance()->AddHorrorPoints();
    if (ShowOnCameraUpgrade) ShowOnCamera();
    CountForQuest();
    OnOpenUpgradeEvent(_maxVisitorInRoom);
}

void RoomUpgrades::ShowOnCamera() {
    // Input stays locked until the camera's callback unlocks it, with this component as the key
    // both times.
    InputManager::Instance()->Locker.Lock(*this);
    CameraShowTarget::Instance()->AddTargetForShow(*RoomComponentsHolder->BaseRoomLogic->CameraLookingPoint, 1,
                                                   {this, [this] { InputManager::Instance()->Locker.UnLock(*this); }});
}

void RoomUpgrades::CountForQuest() {
    // The flag is stored under the room's id, and is saved before the event is raised, so later
    // upgrades of this room return early.
    BoolDataValueSavable questCompleted(RoomComponentsHolder->RoomModel->RoomId);
    if (questCompleted.Value()) return;
    questCompleted.SetValue(true);
    questCompleted.Save();
    OnQuestValueAdded->Raise(typeid(RoomUpgrades));
}

void VisualUpgrade::SetVisualLevel(int level) {
    if (!Upgrades.contains(level)) return;
    for (const auto& [anyLevel, objects] : Upgrades) SetAllActive(objects, false);
    SetAllActive(Upgrades.at(level), true);
}

void RoomVisualUpgrades::Created() {
    RoomUpgrades->OnUpgradeEvent.Add(this, &RoomVisualUpgrades::UpgradeVisual);
    // Grow announces nothing below 2, so the first level has to be shown here.
    UpgradeVisual(1);
}

void RoomVisualUpgrades::UpgradeVisual(int level) {
    for (const auto& upgrade : VisualUpgrades) upgrade->SetVisualLevel(level);
}

}  // namespace Gameplay
