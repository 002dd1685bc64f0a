/*
 * Runs one playthrough from the command line and reports on it. PlayAndReport sets up the device,
 * the game and an optional album, and Play then advances frame by frame until the goal or the time
 * limit. A BrokenWatch is caught inside PlayAndReport, so a failed run still prints its summary
 * and exits with 1. Other standard exceptions reach main and give 2.
 */
#include <chrono>
#include <cmath>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "foundation/data/definitions.h"
#include "playtest/album.h"
#include "support/fake_device.h"

namespace Playtest {
namespace {

struct Options {
    PlaythroughSetup Setup;
    std::string DataFolder;
    std::string ShotsFolder;
    std::string Goal;
    std::string Ads = "never";
    double Minutes = 240;
    // Game time never gets to infinity, so there are no restarts unless they are asked for.
    double RestartEvery = INFINITY;
};

void Describe(CLI::App& app, Options& options) {
    app.add_option("--seed", options.Setup.Seed, "The same seed gives the same game");
    app.add_option("--data-dir", options.DataFolder, "Plays on the save in this folder, not on a new one in memory");
    app.add_option("--minutes", options.Minutes, "The limit, in game time")->check(CLI::PositiveNumber);
    app.add_option("--until", options.Goal, "tutorial, complete, or the id of a location to buy everything in");
    app.add_option("--restart-every", options.RestartEvery, "Seconds between restarts")->check(CLI::PositiveNumber);
    app.add_option("--shots", options.ShotsFolder, "Writes a PNG of each milestone into this folder");
    app.add_option("--ads", options.Ads, "Whether to take rewarded offers")->check(CLI::IsMember({"never", "always"}));
    app.add_option("--monkey", options.Setup.MonkeySeconds, "Seconds of random touches before the sensible play");
}

std::string Clock(double seconds) {
    // Fractions are dropped, so 125.9 seconds show as 2:05.
    const auto whole = static_cast<int>(seconds);
    return fmt::format("{:3}:{:02}", whole / 60, whole % 60);
}

void CheckGoal(const std::string& goal) {
    // An empty goal is valid and means playing until the time is up.
    if (goal.empty() || goal == "tutorial" || goal == "complete" || DefsFacade::I().GetLocationDef(goal)) return;
    throw std::invalid_argument("--until: " + goal + " is not tutorial, complete or the id of a location");
}

/// Until the goal is reached or the time is up.
void Play(Playthrough& game, const Options& options, Album* album) {
    double nextRestart = options.RestartEvery;
    while (game.GameSeconds() < options.Minutes * 60 && !game.HasReached(options.Goal)) {
        if (game.GameSeconds() >= nextRestart) {
            // Advances from the planned time, not the present one, so late frames do not add up:
            // with 600 the restarts fall due at 600, 1200 and 1800.
            nextRestart += options.RestartEvery;
            game.Restart();
        }
        game.PlayFrame();
        if (album) album->Look();
    }
    // The loop also ends when time runs out, so the goal is asked about again. Without a goal,
    // running out of time is the normal end.
    if (!options.Goal.empty() && !game.HasReached(options.Goal)) throw BrokenWatch("the time is up");
}

bool PlayAndReport(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    Testing::FakeDevice device(options.DataFolder);
    Playthrough game(device, options.Setup);
    CheckGoal(options.Goal);
    const auto album = options.ShotsFolder.empty() ? nullptr : std::make_unique<Album>(options.ShotsFolder, game);
    // Declared after the game, so it is destroyed before it.
    const Scope printing;
    game.OnPurchase.Add(&printing, [&](const Possession& purchase) {
        fmt::print("{} {:6}  {}\n", Clock(game.GameSeconds()), purchase.Price, purchase.Name);
    });

    bool hasHeld = true;
    // Caught here, while the game and album still exist, so that the last picture and the summary
    // can follow a failure.
    try {
        Play(game, options, album.get());
    } catch (const BrokenWatch& broken) {
        hasHeld = false;
        fmt::print("{} FAILED (errand: {}): {}\n", Clock(game.GameSeconds()), game.Doing(), broken.what());
    }
    if (album) album->Shoot("end");

    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Doubled braces print as single ones. Without a goal, "reached" tells whether the run held,
    // and a failed run reports at least one error even if the game counted none.
    fmt::print(R"({{"reached": {}, "game_seconds": {:.1f}, "wall_seconds": {:.1f}, "longest_wait_seconds": {:.1f}, )"
               R"("errors": {}, "checksum": "{:016x}"}})"
               "\n",
               options.Goal.empty() ? hasHeld : game.HasReached(options.Goal), game.GameSeconds(), took.count(),
               game.LongestWait(), std::max(game.Errors(), hasHeld ? 0 : 1), game.Checksum());
    return hasHeld;
}

}  // namespace
}  // namespace Playtest

int main(int argc, char** argv) {
    Playtest::Options options;
    CLI::App app("Plays Grimhallow without a screen, by touch alone, and watches for anything that goes wrong.");
    Playtest::Describe(app, options);
    // This macro returns from main by itself when parsing stops, so the lines below see only
    // accepted options.
    CLI11_PARSE(app, argc, argv);
    options.Setup.TakesOffers = options.Ads == "always";
    // Line buffering makes each purchase appear as it happens, even when the output goes to a pipe
    // or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return Playtest::PlayAndReport(options) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 2;
    }
}
