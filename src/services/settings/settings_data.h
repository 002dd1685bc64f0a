#pragma once

#include <span>
#include <string>

#include "engine/assets/json.h"
#include "foundation/namespaces.h"

namespace Quillmont {

/// One switch of a record: its key in the settings file, and the symbol that it defines, if any.
template <class Record>
struct SettingsSwitch {
    const char* Key;
    bool Record::*Field;
    const char* Define = nullptr;
};

/// The services that a phone build should include.
struct OptionalPlatformSDK {
    /// In the order in which their symbols are defined.
    static std::span<const SettingsSwitch<OptionalPlatformSDK>> Switches();

    bool Enabled = false;
    bool Amplitude = false;
    bool Facebook = false;
    bool Flurry = false;
    bool GameAnalytics = false;
    bool YandexMetrica = false;
    bool OrviskPlay = false;
    bool AppsFlyer = false;
    bool Tenjin = false;
    bool Adjust = false;
    bool JustTrack = false;
    bool Firebase = false;
    bool Dravolt = false;
    bool Pimbrel = false;
    bool Ostrel = false;
    bool Ulmerac = false;
    bool Zandrel = false;
    bool Tolvane = false;
    bool Telmaro = false;
    bool IronSource = false;
    bool AppLovin = false;
    bool Appodeal = false;
    bool CAS = false;
};

struct WebGLPlatformSDK {
    static std::span<const SettingsSwitch<WebGLPlatformSDK>> Switches();

    bool Enabled = false;
    bool Facebook = false;
    bool GameAnalytics = false;
    bool YandexMetrica = false;
    bool GameDistribution = false;
    bool YandexGames = false;
};

/// The publisher's settings file. Whatever it leaves out is off.
struct SettingsData {
    static std::span<const SettingsSwitch<SettingsData>> Switches();
    static SettingsData FromJson(const Json& json);
    std::string ToJson() const;

    bool DevPanel = false;
    bool SendTutorialEventsToTXT = false;
    bool Policies = false;
    bool RateUs = false;
    OptionalPlatformSDK Android;
    OptionalPlatformSDK IOS;
    WebGLPlatformSDK WebGL;
};

class SettingsJson {
public:
    static constexpr const char* FileName = "Quillmont.json";

    /// Without a file, the default record. A malformed one throws `AssetError`.
    template <class Record = SettingsData>
    static Record Load() {
        const std::optional<Json> json = Read();
        return json ? Record::FromJson(*json) : Record();
    }
    /// For tools: rewrites the file among the assets.
    static void Save(const SettingsData& data);

private:
    static std::optional<Json> Read();
};

}  // namespace Quillmont
