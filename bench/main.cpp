/*
 * Lets an automated player finish the game, then measures the cost of a frame in several
 * situations and prints the figures beside their targets. One game runs through all the stages, so
 * their order matters: the finished attraction is timed with a vehicle, then taken through the
 * locations, and only afterwards restarted for the idle comparison. The stages drop their readings
 * into sorted sample sets, from which medians, percentiles and maxima are taken at the end.
 */
#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "allocations.h"
#include "economy/rewards/reward_managers.h"
#include "engine/platform/screen.h"
#include "foundation/data/definitions.h"
#include "foundation/pool/pool.h"
#include "locations/location_loader.h"
#include "locations/location_logic.h"
#include "locations/rooms/money_stuck.h"
#include "locations/rooms/room_component_holders.h"
#include "playtest/playthrough.h"
#include "support/fake_device.h"

namespace Bench {
namespace {

using namespace Playtest;

constexpr int FramesInSecond = 60;
constexpr double LongestGame = 4 * 3600;

double Milliseconds(FunctionRef<void()> work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Stays sorted after each insertion, so a percentile is a plain index into the vector.
class Samples {
public:
    void Add(double value) { _values.insert(std::ranges::upper_bound(_values, value), value); }
    int Count() const { return static_cast<int>(_values.size()); }
    // Rounds the position down: of 7200 samples, percent 99 gives 7199 * 99 / 100 = 7127, counted
    // from 0. There must be at least one sample, or `at` throws.
    double Percentile(int percent) const { return _values.at((_values.size() - 1) * percent / 100); }
    double Median() const { return Percentile(50); }
    double Highest() const { return Percentile(100); }

private:
    std::vector<double> _values;
};

// Lower is better: a value is marked as over only when it exceeds its target, not when it equals
// it.
struct Figure {
    const char* Key;
    double Value;
    double Target;
};

/// Lets the playtester build the whole attraction with a fortune in hand, and then times the finished game.
class Benchmark {
public:
    std::vector<Figure> Measure() {
        BuildEverything();
        WorkWithVehicle();
        Travel();
        // Long enough for any rental to run out.
        Idle(600);
        const double idleWithout = IdleMedian(0);
        const double idleWith = IdleMedian(10'000);
        // The timers give milliseconds, hence the factor 1000 for microseconds. Draw calls and
        // triangles take the worst of the pictures from all stages.
        return {{"update_us_median", 1000 * _updates.Median(), 250},
                {"update_us_p99", 1000 * _updates.Percentile(99), 1000},
                {"idle_ratio", idleWith / idleWithout, 1.5},
                {"quiet_frame_allocations", _allocations.Median(), 0},
                {"draw_calls", _drawCalls.Highest(), 80},
                {"triangles", _triangles.Highest(), 50'000},
                {"draw_ms", _draws.Median(), 25},
                {"location_load_ms", _journeyFrames.Highest(), 100}};
    }

private:
    // Writes the money before the playthrough is constructed, and hands the same device on so that
    // it fits into a member initializer.
    static Testing::FakeDevice& WithFortune(Testing::FakeDevice& device) {
        device.Store().SetInt("Money", 100'000'000);
        return device;
    }

    /// A picture is drawn now and then on the way, so the worst frame is looked for in every location.
    void BuildEverything() {
        for (int frame = 0; !_game.HasReached("complete"); ++frame) {
            PlayFrame();
            if (frame % (2 * FramesInSecond) == 0) Draw();
        }
    }

    /// Only the frames count in which a vehicle is rented and no advertisement holds the game up.
    void WorkWithVehicle() {
        // Counts measured updates and not frames played: 120 * 60 = 7200 are needed, however many
        // frames pass without a vehicle.
        while (_updates.Count() < 120 * FramesInSecond) {
            if (Run::Current().IsPaused() || !IsVehicleRented()) {
                PlayFrame();
                continue;
            }
            _game.Touch();
            // Read after `Touch`, and compared before the samples are stored, so that neither the
            // touch nor a growing sample vector is counted.
            const std::uint64_t before = Allocations();
            const double took = Milliseconds([&] { _game.Step(); });
            _allocations.Add(static_cast<double>(Allocations() - before));
            _updates.Add(took);
            _game.Watch();
            // Starts after update 6000, so the last 1200 updates are each followed by a timed
            // picture.
            if (_updates.Count() > 100 * FramesInSecond) _draws.Add(Milliseconds([&] { Draw(); }));
        }
    }

    void Travel() {
        for (const LocationDef& location : DefsFacade::I().LocationDefs) {
            for (int frame = 0; !location.Locked && frame < 3 * FramesInSecond; ++frame) {
                // Loading shares the timer with the first step and picture, so the highest of a
                // location's 180 frames includes the whole hitch.
                _journeyFrames.Add(Milliseconds([&] {
                    if (frame == 0) LocationLoader::Load(location.ID, false, true, false);
                    _game.Step();
                    Draw();
                }));
            }
        }
    }

    void Idle(int seconds) {
        for (int frame = 0; frame < seconds * FramesInSecond; ++frame) _game.Step();
    }

    /// From a new start each time, so that only the banknotes differ.
    double IdleMedian(int banknotes) {
        _game.Restart();
        // Keeps the work of starting up out of the samples; the second wait does the same for the
        // new banknotes.
        Idle(5);
        PileUpBanknotes(banknotes);
        Idle(5);
        Samples steps;
        while (steps.Count() < 120 * FramesInSecond) steps.Add(Milliseconds([&] { _game.Step(); }));
        return steps.Median();
    }

    /// Loose on the piles, which would otherwise merge them: each stays an object with a trigger of its own.
    static void PileUpBanknotes(int count) {
        const auto& rooms = LocationLoader::CurrentLocationLogic()->Rooms();
        for (int i = 0; i < count; ++i) {
            // Deals the banknotes out in turn: with 3 rooms, numbers 0 to 3 go to rooms 0, 1, 2
            // and 0. A count above zero needs at least one room.
            const MoneyStuck& pile = *rooms[i % rooms.size()]->MoneyStuck;
            Pool::Instance().Get(Template::Find("Banknote"), pile.PointsContainer->Position());
        }
    }

    static bool IsVehicleRented() {
        return BaseVehicleRewardManager::ObtainBicycle() || BaseVehicleRewardManager::ObtainGyroscooter();
    }

    void PlayFrame() {
        if (_game.GameSeconds() > LongestGame) throw BrokenWatch("the playtester did not get far enough to measure");
        _game.PlayFrame();
    }

    void Draw() {
        const Screen::Cost cost = _screen.Draw();
        _screen.WaitUntilDrawn();
        _drawCalls.Add(cost.DrawCalls);
        _triangles.Add(cost.Triangles);
    }

    Screen _screen{{.IsOffscreen = true}};
    /// The save is a real file, because a rented vehicle flushes it in every frame.
    Testing::TempFolder _folder;
    // Declaration order matters: the folder must exist before the device, and the device before
    // the game. Destruction runs the other way round.
    Testing::FakeDevice _device{_folder.Path()};
    Playthrough _game{WithFortune(_device), {.TakesOffers = true}};
    Samples _updates, _allocations, _draws, _drawCalls, _triangles, _journeyFrames;
};

void Print(const std::vector<Figure>& figures) {
    std::string json;
    fmt::print("{:<26}{:>12}{:>10}\n", "figure", "measured", "target");
    for (const auto& [key, value, target] : figures) {
        fmt::print("{:<26}{:>12.2f}{:>10}{}\n", key, value, target, value > target ? "  over" : "");
        json += fmt::format(R"({}"{}": {:.6g})", json.empty() ? "" : ", ", key, value);
    }
    // Doubled braces print as single ones, so this line is one JSON object.
    fmt::print("{{{}}}\n", json);
}

}  // namespace
}  // namespace Bench

int main() {
    try {
        Bench::Print(Bench::Benchmark().Measure());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "benchmark: {}\n", error.what());
        return 1;
    }
}
