#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace App {

struct Options {
    /// Empty for the defaults: the user's data folder, and the assets beside the program.
    std::string DataFolder;
    std::string AssetsFolder;
    Engine::Vec2i WindowSize{540, 960};
    /// Quits after drawing that many.
    std::optional<int> Frames;
};

struct ExitCode {
    static constexpr int Success = 0;
    static constexpr int CannotStart = 1;
    static constexpr int BadUsage = 2;
};

/// The options, or the exit code once the help, the version or a complaint has been printed.
std::variant<Options, int> ReadOptions(int argumentCount, const char* const* arguments);

}  // namespace App
