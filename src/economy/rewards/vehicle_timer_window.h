#pragma once

#include "engine/canvas/sprite.h"
#include "ui/windows/base_window.h"

namespace Gameplay {

class Vehicle;

/// Counts down the ride on the newest vehicle.
class VehicleTimerWindow : public BaseWindow {
public:
    Ref<Label> TimerText;
    Ref<Image> VehicleIcon;
    Sprite GyroscooterSprite;
    Sprite BicycleSprite;

    using BaseWindow::Open;
    void Open(Vehicle& vehicle);

private:
    Routine Countdown();
    void ShowTime(const Vehicle& vehicle);

    /// From the oldest to the newest: when the shown ride ends, one that still runs takes its place.
    std::vector<Ref<Vehicle>> _vehicles;
    RoutineHandle _countdown;
};

}  // namespace Gameplay
