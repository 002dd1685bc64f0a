#pragma once

#include "creatures/hero/hero_inventory.h"
#include "creatures/hero/hero_movement_module.h"
#include "engine/scene/scene_object.h"

namespace Gameplay {

class BaseRoomComponentHolder;
class Bicycle;
class Gyroscooter;
class StayTrigger;
class Vehicle;
class Visitor;
struct RoomDef;

/// The player's character: carries visitors from the line to the rooms, rides the vehicles and does the chores.
class Hero : public Component {
public:
    Event<> OnTakeVisitorEvent;
    Event<const RoomDef&> OnPlaceVisitorEvent;
    Event<> OnGetVehicleEvent;

    Ref<Engine::Collider> Collider;
    Ref<Engine::Rigidbody> Rigidbody;
    Ref<Engine::Animator> Animator;
    /// Reports the visitors that the hero stands by.
    Ref<Gameplay::StayTrigger> StayTrigger;
    /// Reports the room that the hero stands in.
    Ref<Gameplay::StayTrigger> RoomTrigger;
    /// Where money flies to.
    Ref<SceneObject> Hips;
    /// What the gyroscooter tilts.
    Ref<SceneObject> Model;
    Ref<SceneObject> MoveParticle;
    Ref<HeroInventory> Inv;
    /// Also shows the progress of every chore.
    Ref<ProgressBarLookAtCameraWidget> PlaceVisitorProgressBar;
    HeroMovementModule Movement;

    /// Mounting one vehicle dismounts the other; dismounting one that is not ridden does nothing.
    void SetVehicleActive(bool isActive, Vehicle& vehicle);
    bool IsOnBicycle() const { return _bicycle != nullptr; }
    bool IsOnGyroscooter() const { return _scooter != nullptr; }
    bool IsOnVehicle() const { return IsOnBicycle() || IsOnGyroscooter(); }
    /// The one that is being ridden, or none.
    Gameplay::Gyroscooter* Gyroscooter() const { return _scooter; }

    /// Every pose needs both hands: the visitors in them go home, and the bicycle is parked.
    void SetCleaningAnimActive(bool isActive) { HoldPose("is-cleaning", isActive); }
    void SetRepairingAnimActive(bool isActive) { HoldPose("is-repair", isActive); }
    void SetPouringAnimActive() { PlayPose("pour"); }
    void SetWakingAnimActive() { PlayPose("scream"); }
    void TurnTowards(const Vec3& point);

    /// Returns everyone in the hands and on the ridden bicycle to the pool.
    void ReleaseVisitorsOnHands();

private:
    void Created() override;
    void FirstFrame() override;
    void PhysicsStep() override { Movement.FixedUpdate(); }
    void Frame() override;

    void OnVisitorStay(SceneObject& other);
    void OnRoomStay(SceneObject& other);
    /// The hands first, then the wagons in their order; none if no stack qualifies.
    StackInventory* StackWithRoom() const;
    StackInventory* StackWithVisitor() const;
    void PlaceVisitor(Visitor& visitor);
    void SetPlaceBarShown(bool isShown);

    void HoldPose(std::string_view name, bool isActive);
    void PlayPose(std::string_view trigger);
    void FreeHands();

    void Dismount();
    void SetBicycleActive(bool isActive, Bicycle& bicycle);
    void SetGyroscooterActive(bool isActive, Gameplay::Gyroscooter& scooter);

    Ref<Bicycle> _bicycle;
    Ref<Gameplay::Gyroscooter> _scooter;
    Ref<BaseRoomComponentHolder> _room;
    double _timeLastRoomStay = -1;
    float _startColliderHeight = 0;
    bool _isPlaceBarShown = false;
};

}  // namespace Gameplay
