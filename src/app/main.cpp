#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "app/options.h"
#include "content/game.h"
#include "engine/core/time.h"
#include "engine/device/desktop_device.h"
#include "engine/platform/screen.h"
#include "engine/run.h"

namespace App {
namespace {

using namespace Engine;

/// Holds the frames to the game's target rate on any display, because some of the game's rules count them.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one began.
    float BeginFrame() {
        std::this_thread::sleep_until(_due);
        const Clock::time_point now = Clock::now();
        // Counting on from the plan keeps the rate true when a sleep runs over; lost frames are not made up for.
        _due = std::max(_due + FrameLength(), now);
        return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    static Clock::duration FrameLength() { return Clock::duration(std::chrono::seconds(1)) / Time::TargetFrameRate(); }

    Clock::time_point _due = Clock::now();
    Clock::time_point _lastFrame = _due - FrameLength();
};

void CheckAssets(const Options& options) {
    const Run run({.AssetsFolder = options.AssetsFolder});
    Content::ValidateAssets();
}

void Play(const Options& options) {
    // Whatever can stop the game from starting comes before the save is opened.
    CheckAssets(options);
    Screen screen({.Title = "Grimhallow", .Size = options.WindowSize, .AssetsFolder = options.AssetsFolder});
    DesktopDevice device(options.DataFolder, GRIMHALLOW_VERSION);

    Run run({.Seed = std::random_device()(),
             .AssetsFolder = options.AssetsFolder,
             .ScreenSize = options.WindowSize,
             .Machine = &device});
    Content::StartGame();
    FramePacer pacer;
    for (std::int64_t drawn = 0; drawn != options.Frames; ++drawn) {
        const float seconds = pacer.BeginFrame();
        if (!screen.PumpEvents()) break;
        run.Step(seconds);
        screen.Draw();
        screen.Present();
    }
    // Closing is the last pause: the game writes down what it keeps between starts.
    run.Pause();
}

}  // namespace
}  // namespace App

int main(int argumentCount, char** arguments) {
    const auto options = App::ReadOptions(argumentCount, arguments);
    if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;
    try {
        App::Play(std::get<App::Options>(options));
        return App::ExitCode::Success;
    } catch (const std::exception& error) {
        fmt::print(stderr, "grimhallow: {}\n", error.what());
        return App::ExitCode::CannotStart;
    }
}
