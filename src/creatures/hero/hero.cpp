/*
 * Handles the hero's carrying, poses and vehicles. Trigger reports drive the carrying:
 * OnVisitorStay loads a stack, and OnRoomStay unloads one and stamps the time, from which Frame
 * tells whether the hero is still in a room. StackWithRoom and StackWithVisitor make the hands and
 * the ridden bicycle's wagons act as one store. Poses empty the hands and park the bicycle first,
 * through the same SetBicycleActive that mounting and dismounting use.
 */
#include "creatures/hero/hero.h"

#include "creatures/vehicles/bicycle.h"
#include "creatures/vehicles/gyroscooter.h"
#include "creatures/visitors/visitor.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/tweens/tweens.h"
#include "foundation/colliders/physics_relays.h"
#include "foundation/helpers/extensions.h"
#include "foundation/helpers/helper.h"
#include "foundation/locator.h"
#include "foundation/vibration.h"
#include "locations/camera/camera_rotator.h"
#include "locations/location_logic.h"
#include "locations/rooms/base_room_ai.h"
#include "locations/rooms/room_component_holders.h"
#include "locations/rooms/room_logic.h"
#include "locations/rooms/room_model.h"
#include "ui/bars/delayer.h"

namespace Gameplay {
namespace {

/// The place bar counts as done, and goes away, from here on.
constexpr float PlaceBarDone = 0.9f;
constexpr float TurnSeconds = 0.5f;

void Attach(SceneObject& vehicle, SceneObject& rider, float height) {
    // The parent comes first, since the local position and rotation below are meant relative to
    // the rider.
    vehicle.SetParent(&rider);
    vehicle.SetLocalPosition({0, height, 0}).SetLocalRotation(Euler(0, 0, 0));
}

}  // namespace

void Hero::Created() {
    Movement.Init(*this);
    Inv->LeanWhileLoaded(*Animator);
    _startColliderHeight = Collider->Height;
}

void Hero::FirstFrame() {
    StayTrigger->OnInteractSceneObject.Add(this, &Hero::OnVisitorStay);
    RoomTrigger->OnInteractSceneObject.Add(this, &Hero::OnRoomStay);
    PlaceVisitorProgressBar->SetActive(false, true, true);
}

void Hero::Frame() {
    // No handler here reports leaving a room, so the hero counts as inside while the last stay
    // report is recent.
    const bool isInRoom = _room && IsRecent(_timeLastRoomStay);
    if (auto* rotator = CameraRotator::Instance()) {
        rotator->SetCameraLocation(isInRoom ? _room->BaseRoomLogic->CameraLocation : CameraLocation::Default);
    }
    SetPlaceBarShown(isInRoom && PlaceVisitorProgressBar->CurrentProgress() < PlaceBarDone);
}

void Hero::SetPlaceBarShown(bool isShown) {
    // Calls the bar only on a change. Chores show their progress on it too, and hiding it every
    // frame would cut them off.
    if (std::exchange(_isPlaceBarShown, isShown) != isShown) PlaceVisitorProgressBar->SetActive(isShown);
}

void Hero::OnVisitorStay(SceneObject& other) {
    if (Locator::IsReception()) return;
    Visitor* visitor = other.Get<Visitor>();
    StackInventory* stack = StackWithRoom();
    // A place is found before the visitor is asked, so nobody agrees to come along without a stack
    // to go to.
    if (!visitor || !stack || !visitor->TryGoOnHero()) return;
    stack->TryTakeStackItem(visitor->GetOnArms());
    if (stack == Inv) MyVibration::Haptic(MyHapticTypes::LightImpact);
    OnTakeVisitorEvent();
}

void Hero::OnRoomStay(SceneObject& other) {
    if (Locator::IsReception()) return;
    _room = other.Get<BaseRoomComponentHolder>();
    if (!_room) return;
    // Stamped before the checks below, so the camera follows the room even when the hero carries
    // nobody or the room is full.
    _timeLastRoomStay = Time::Now();
    _room->BaseRoomLogic->ShowUpgradesBar();

    StackInventory* stack = StackWithVisitor();
    if (!stack || _room->BaseRoomLogic->IsFull()) return;
    if (_room->BaseRoomAI->AvailableVisitorsAdding()) {
        PlaceVisitor(*Visitor::TakeFrom(*stack));
    } else if (const float progress = _room->Delayer->CurrentProgress(); progress > 0) {
        PlaceVisitorProgressBar->SetProgress(progress);
    }
}

void Hero::PlaceVisitor(Visitor& visitor) {
    MyVibration::Haptic(MyHapticTypes::LightImpact);
    _room->BaseRoomAI->AddVisitor(visitor);
    // A full bar is past PlaceBarDone, so the next Frame puts it away.
    PlaceVisitorProgressBar->SetProgress(1);
    OnPlaceVisitorEvent(_room->RoomModel->RoomDef());
}

StackInventory* Hero::StackWithRoom() const {
    if (!Inv->IsFull()) return Inv;
    return _bicycle ? _bicycle->WagonWithRoom() : nullptr;
}

StackInventory* Hero::StackWithVisitor() const {
    if (!Inv->IsEmpty()) return Inv;
    return _bicycle ? _bicycle->WagonWithVisitor() : nullptr;
}

// Wagons are reached only through the ridden bicycle, so visitors on a parked one stay.
void Hero::ReleaseVisitorsOnHands() {
    while (StackInventory* stack = StackWithVisitor()) Visitor::TakeFrom(*stack)->Release();
}

void Hero::HoldPose(std::string_view name, bool isActive) {
    // Repeating the current value ends here; otherwise each call would send the carried visitors
    // away again.
    if (Animator->GetBool(name) == isActive) return;
    FreeHands();
    Animator->SetBool(name, isActive);
}

void Hero::PlayPose(std::string_view trigger) {
    FreeHands();
    Animator->SetTrigger(trigger);
}

// Empties the hands only: visitors in the wagons stay with the parked bicycle. A gyroscooter is
// kept, as it does not stop a pose.
void Hero::FreeHands() {
    while (Visitor* visitor = Visitor::TakeFrom(*Inv)) visitor->GetOffAndLeave(Object());
    if (_bicycle) SetBicycleActive(false, *_bicycle);
}

void Hero::TurnTowards(const Vec3& point) {
    const Vec3 way = XZOnly(point - Object().Position());
    // A point straight above or below leaves no horizontal direction to face, so the hero keeps
    // its rotation.
    if (Normalized(way) != Vec3(0)) Tweens::Rotate(Object(), LookRotation(way), TurnSeconds);
}

void Hero::SetVehicleActive(bool isActive, Vehicle& vehicle) {
    if (vehicle.IsActive() == isActive) return;
    // Runs for mounting too, so the previous vehicle is fully put away before the new one changes
    // the movement and animator.
    Dismount();
    if (!isActive) return;
    if (auto* bicycle = dynamic_cast<Bicycle*>(&vehicle)) SetBicycleActive(true, *bicycle);
    if (auto* scooter = dynamic_cast<Gameplay::Gyroscooter*>(&vehicle)) SetGyroscooterActive(true, *scooter);
    OnGetVehicleEvent();
}

void Hero::Dismount() {
    if (_bicycle) SetBicycleActive(false, *_bicycle);
    if (_scooter) SetGyroscooterActive(false, *_scooter);
}

// Takes the bicycle as a parameter because _bicycle is cleared first, while the parked one still
// needs its parent, collider and state set.
void Hero::SetBicycleActive(bool isActive, Bicycle& bicycle) {
    _bicycle = isActive ? &bicycle : nullptr;
    Movement.SetBicycleActive(isActive, bicycle.BikeLevel());
    Animator->SetBool("is-bicycle", isActive);
    MoveParticle->SetActive(!isActive);
    if (isActive) {
        Attach(bicycle.Object(), Object(), 0);
        Inv->AddInfoAboutBicycle(bicycle);
        bicycle.DisableCollider();
        bicycle.Enable();
    } else {
        const LocationLogic* location = Locator::LocationLogic();
        bicycle.Object().SetParent(location ? &location->Object() : nullptr);
        Inv->RemoveInfoAboutBicycle();
        bicycle.EnableCollider();
        bicycle.Disable();
    }
}

void Hero::SetGyroscooterActive(bool isActive, Gameplay::Gyroscooter& scooter) {
    _scooter = isActive ? &scooter : nullptr;
    Movement.SetGyroscooterActive(isActive);
    Animator->SetBool("is-gyroscooter", isActive);
    // Starts from the height saved in Created, so repeated rides do not add up. A height of 2 and
    // an addition of 0.4 give 2.4, with the vehicle 0.2 below the hero's origin; dismounting
    // restores 2.
    Collider->Height = _startColliderHeight + (isActive ? scooter.GyroscooterAdditionalHeight : 0);
    if (isActive) {
        Attach(scooter.Object(), Object(), -scooter.GyroscooterAdditionalHeight / 2);
        scooter.Enable();
    } else {
        scooter.Object().SetParent(nullptr);
        scooter.Disable();
    }
}

}  // namespace Gameplay
