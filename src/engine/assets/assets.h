#pragma once

#include <optional>
#include <string>

/// The files that ship with the game, by their name below the run's assets folder.
namespace Engine::Assets {

/// The folder `assets` beside the running program.
std::string DefaultFolder();
std::string PathOf(std::string_view fileName);
/// None when there is no such file.
std::optional<std::string> ReadText(std::string_view fileName);

/// Serves `text` in place of the file for the rest of the run; none makes the file count as missing.
void Override(std::string fileName, std::optional<std::string> text);

}  // namespace Engine::Assets
