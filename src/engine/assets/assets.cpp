/*
 * Finds and reads asset files, with replacements held in memory taking precedence over the disk.
 * The folder comes from the run's setup or, if that is empty, from beside the executable.
 */
#include "engine/assets/assets.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/run_static.h"
#include "engine/run.h"

namespace Engine::Assets {
namespace {

RunStatic<std::map<std::string, std::optional<std::string>, std::less<>>> overrides;

}  // namespace

std::string DefaultFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::string PathOf(std::string_view fileName) {
    const std::string& folder = Run::Current().Setup().AssetsFolder;
    return std::filesystem::absolute(folder.empty() ? DefaultFolder() : folder) / fileName;
}

std::optional<std::string> ReadText(std::string_view fileName) {
    // An override holding no text counts as found, which makes an existing file appear to be
    // missing.
    if (const auto found = overrides->find(fileName); found != overrides->end()) return found->second;
    const std::string path = PathOf(fileName);
    std::error_code unreadable;
    std::ifstream file(path, std::ios::binary);
    // On Linux a stream can open a directory, so the kind of file is checked too; the error code
    // keeps that check from throwing.
    if (!file || !std::filesystem::is_regular_file(path, unreadable)) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void Override(std::string fileName, std::optional<std::string> text) {
    overrides->insert_or_assign(std::move(fileName), std::move(text));
}

}  // namespace Engine::Assets
