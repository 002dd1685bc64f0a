#pragma once

#include "engine/scene/template.h"
#include "ui/windows/base_window.h"

namespace Gameplay {

class RoomModel;

/// Grants one full ride and puts the hero on the gyroscooter; one that is already in the world is used again.
void GrantGyroscooterRide(const Template& gyroscooter);
/// The same, except that a new gyroscooter adds the full ride to what a ride cut short has left saved.
void GrantGyroscooterGift(const Template& gyroscooter);
/// Puts the hero back on a rental that still has time, unless its gyroscooter is still in the world.
void ResumeGyroscooterRide(const Template& gyroscooter);

/// The gift that comes with buying a room: a full ride more for the gyroscooter in the world, or else the window that
/// offers a ride.
class FreeGyroscooter : public Component {
public:
    Ref<RoomModel> Room;

private:
    void Created() override;

    void OnRoomBought();
};

class GyroscooterFreeWindow : public BaseWindow {
public:
    Ref<MyButton> GetButton;
    Template GyroscooterPrefab;

private:
    void Created() override;

    void TakeGift();
};

}  // namespace Gameplay
