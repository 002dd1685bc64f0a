#pragma once

#include "locations/camera/camera_rotator.h"
#include "locations/rooms/actor_holder.h"

namespace Gameplay {

class Actor;
class BaseRoomComponentHolder;
class PhysicalDoor;
class ScaringRoomAI;
class UpgradeMoneyTaker;

/// Shows a room as closed or open, and keeps its capacity counter current.
class BaseRoomLogic : public Component {
public:
    Ref<Gameplay::BaseRoomComponentHolder> BaseRoomComponentHolder;
    Gameplay::ActorHolder ActorHolder;
    /// The side view for a hero who stands in this room.
    Gameplay::CameraLocation CameraLocation = Gameplay::CameraLocation::Default;
    Ref<SceneObject> CameraLookingPoint;
    /// Scaled to nothing while the room is closed.
    Ref<SceneObject> RoomBody;
    /// Shown only while the room is open.
    std::vector<Ref<SceneObject>> RoomObjectsForDisable;
    /// They stand in front of the closed room, and sink when it opens.
    std::vector<Ref<SceneObject>> ExternalWalls;
    std::vector<Ref<PhysicalDoor>> Doors;
    float CameraShowTime = 1.5f;
    float OpenDelay = 0.5f;
    float ScaleDelay = 0.25f;

    bool IsFull() const { return VisitorsLeft() <= 0; }
    int VisitorsLeft() const;
    /// The banknotes that each visitor leaves: one for each exhibit.
    int MoneyForDrop() const;
    void UpdateRoomCapacity();
    /// The hero calls it on every step in the room.
    void ShowUpgradesBar();
    bool IsUpgradeBarEnable() const;

    /// `callback` runs when the room has grown in, or at once when it closes.
    virtual void SetEnableRoom(bool value, Action<> callback = {});

protected:
    void Created() override;
    void FirstFrame() override { UpdateRoomCapacity(); }

    /// Runs `callback`, and then shows or hides the actors.
    Action<> ThenSwitchActors(bool value, Action<> callback);

private:
    Routine OpenAfterPurchase();
    void Finish(bool isOpen, const Action<>& callback);

    double _timeLastShowBar = -1;
};

class ScaringRoomLogic : public BaseRoomLogic {
public:
    /// Its visitors flee in a chain, and pay more.
    bool IsSuperRoom = false;
    bool IsScaleUpActorOnScream = false;
    /// The room's spot; hidden while the room is closed.
    Ref<Gameplay::UpgradeMoneyTaker> UpgradeMoneyTaker;
    Ref<Gameplay::ScaringRoomAI> ScaringRoomAI;

    /// How complete the room's horrors are, from 0 to 1.
    float MaxVisitorScareProgress() const;
    void SetEnableRoom(bool value, Action<> callback = {}) override;

private:
    void FirstFrame() override;
    void OnActorBought(Actor& actor);
};

class MirrorRoomLogic : public BaseRoomLogic {
public:
    void SetEnableRoom(bool value, Action<> callback = {}) override;
};

class ShootingRoomLogic : public BaseRoomLogic {};

}  // namespace Gameplay
