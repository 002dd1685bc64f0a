/*
 * Turns the command line into an `Options` value or an exit code. The parser fills the fields
 * directly, except for the window size, which goes through a callback that checks both sides. Bad
 * input of either kind surfaces as a parse error, which is reported in one place.
 */
#include "app/options.h"

#include <charconv>
#include <limits>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace App {
namespace {

constexpr int ShortestSide = 180;
constexpr int LongestSide = 4096;

// The whole text must be a number, so "540px" fails because reading stops at the "p". Empty or
// overflowing text leaves `side` at 0, which the range check rejects.
int ReadSide(std::string_view text) {
    int side = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data(), end, side).ptr == end && ShortestSide <= side && side <= LongestSide) return side;
    throw CLI::ValidationError("--size",
                               fmt::format("give it as 540x960, each side from {} to {}", ShortestSide, LongestSide));
}

Engine::Vec2i ReadSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // For "540x960" the cross is at 3, which gives "540" and "960". A second cross stays in the
    // height and fails there.
    return {ReadSide(text.substr(0, cross)), ReadSide(cross == text.npos ? "" : text.substr(cross + 1))};
}

}  // namespace

std::variant<Options, int> ReadOptions(int argumentCount, const char* const* arguments) {
    Options options;
    CLI::App parser("Grimhallow: run a haunted attraction, and scare your visitors silly.", "grimhallow");
    parser.set_version_flag("--version", "Grimhallow " GRIMHALLOW_VERSION, "Print the version and exit");
    parser.add_option("--data-dir", options.DataFolder, "Where the save is kept (default: your data folder)")
        ->option_text("DIR");
    parser.add_option("--assets", options.AssetsFolder, "The game's assets (default: beside the program)")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    const auto setSize = [&](const std::string& text) { options.WindowSize = ReadSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "The window's size (default: 540x960)")
        ->option_text("WxH");
    parser.add_option("--frames", options.Frames, "Quit after drawing N frames")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->option_text("N");
    try {
        parser.parse(argumentCount, arguments);
        return options;
    } catch (const CLI::Success& request) {
        // Requests for help or the version arrive as exceptions too. `Success` derives from
        // `ParseError`, so it has to be caught first.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "grimhallow: {}; see grimhallow --help\n", error.what());
        return ExitCode::BadUsage;
    }
}

}  // namespace App
