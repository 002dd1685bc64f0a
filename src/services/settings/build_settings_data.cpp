/*
 * Builds lists of compilation symbols by walking the switch table of each settings record.
 * `GenerateDefine` strips the symbols known to those tables from the current list and appends the
 * ones now switched on, so symbols from elsewhere survive.
 */
#include "services/settings/build_settings_data.h"

#include <sstream>

namespace Quillmont {
namespace {

template <class Record>
std::string DefinesOf(const Record& record) {
    std::string defines;
    for (const auto& setting : Record::Switches()) {
        // A switch may have no symbol; its null `Define` must be skipped before a string is made
        // from it.
        if (setting.Define && record.*setting.Field) defines += std::string(setting.Define) + ';';
    }
    return defines;
}

template <class Services>
std::string DefinesIfEnabled(const Services& services) {
    // A platform that is not enabled adds nothing, whatever its own switches say.
    return services.Enabled ? DefinesOf(services) : "";
}

template <class Record>
void RemoveDefinesOf(std::string& defines) {
    for (const auto& setting : Record::Switches()) {
        if (setting.Define) defines = BuildSettingsData::RemoveKey(defines, setting.Define);
    }
}

}  // namespace

std::string BuildSettingsData::GenerateDefine(BuildPlatform platform, const std::string& current) const {
    return RemoveGarbage(ClearOldDefines(current)) + GenerateDefines(platform);
}

std::string BuildSettingsData::GenerateDefines(BuildPlatform platform) const {
    std::string defines = DefinesOf(Data);
    if (platform == BuildPlatform::IOS) defines += DefinesIfEnabled(Data.IOS);
    if (platform == BuildPlatform::Android) defines += DefinesIfEnabled(Data.Android);
    if (platform == BuildPlatform::WebGL) defines += DefinesIfEnabled(Data.WebGL);
    return defines;
}

std::string BuildSettingsData::ClearOldDefines(std::string defines) {
    // Goes by the tables, not by current values, so symbols of switches since turned off disappear
    // too.
    RemoveDefinesOf<SettingsData>(defines);
    RemoveDefinesOf<OptionalPlatformSDK>(defines);
    RemoveDefinesOf<WebGLPlatformSDK>(defines);
    return defines;
}

std::string BuildSettingsData::RemoveKey(const std::string& defines, const std::string& key) {
    std::string kept;
    std::istringstream symbols(defines);
    for (std::string symbol; std::getline(symbols, symbol, ';');) {
        // Compares whole symbols: removing "A" from "AB;A;B" gives "AB;B;", with a separator added
        // at the end.
        if (symbol != key) kept += symbol + ';';
    }
    return kept;
}

std::string BuildSettingsData::RemoveGarbage(std::string defines) {
    // The search resumes at the same position, because a longer run still has a pair there: ";;;"
    // shrinks to ";;" and then ";".
    for (auto at = defines.find(";;"); at != std::string::npos; at = defines.find(";;", at)) defines.erase(at, 1);
    return defines;
}

}  // namespace Quillmont
