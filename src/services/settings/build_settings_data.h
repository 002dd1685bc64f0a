#pragma once

#include "services/settings/settings_data.h"

namespace Quillmont {

enum class BuildPlatform { IOS, Android, WebGL, Standalone };

/// Turns the settings into a platform's list of compilation symbols, in which each symbol is followed by ";".
struct BuildSettingsData {
    SettingsData Data;

    /// `current` with the symbols of these settings in place of those of any earlier ones.
    std::string GenerateDefine(BuildPlatform platform, const std::string& current) const;
    /// Only the symbols of these settings.
    std::string GenerateDefines(BuildPlatform platform) const;

    static std::string ClearOldDefines(std::string defines);
    /// Removes whole symbols only.
    static std::string RemoveKey(const std::string& defines, const std::string& key);
    /// Removes doubled separators.
    static std::string RemoveGarbage(std::string defines);
};

}  // namespace Quillmont
