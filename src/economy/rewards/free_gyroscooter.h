#pragma once

#include "engine/scene/template.h"
#include "ui/windows/base_window.h"

namespace Gameplay {

class RoomModel;

/// Adds one full ride to what is left and puts the hero on the gyroscooter: the one that is already in the world, or
/// else a new one. Both the advertised ride and the gift give their ride through this.
void GrantGyroscooterRide(const Template& gyroscooter);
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
