/*
 * Shows the remaining time of the newest running ride, frame by frame, and closes the window when
 * no ride is left.
 */
#include "economy/rewards/vehicle_timer_window.h"

#include <cmath>

#include <fmt/core.h>

#include "creatures/vehicles/bicycle.h"
#include "engine/canvas/graphics.h"

namespace Gameplay {

void VehicleTimerWindow::Open(Vehicle& vehicle) {
    Open();
    _vehicles.emplace_back(vehicle);
    RestartRoutine(_countdown, Countdown());
}

Routine VehicleTimerWindow::Countdown() {
    while (true) {
        // Ended rides are removed first, so back() below is one that still runs.
        std::erase_if(_vehicles, [](const Vehicle* vehicle) { return !vehicle || vehicle->TimeRemaining() <= 0; });
        if (_vehicles.empty()) break;
        ShowTime(*_vehicles.back());
        co_await NextFrame();
    }
    Close();
}

void VehicleTimerWindow::ShowTime(const Vehicle& vehicle) {
    VehicleIcon->Picture = dynamic_cast<const Bicycle*>(&vehicle) ? BicycleSprite : GyroscooterSprite;
    VehicleIcon->SetNativeSize();
    // Whole hours are dropped and fractions cut off: 3725.5 seconds leave 125, shown as 02:05.
    const auto seconds = static_cast<int>(std::fmod(vehicle.TimeRemaining(), 3600.f));
    TimerText->Text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace Gameplay
