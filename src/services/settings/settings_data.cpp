/*
 * Turns the settings file into records of switches and back. Each record lists its switches in a
 * table of key, member pointer and symbol, and two templates walk that table, so reading and
 * writing share the same keys. `FromJson` and `ToJson` handle the platform records by hand,
 * because a table can point only at bool members. `Read` returns nothing when there is no file,
 * which `Load` turns into a default record.
 */
#include "services/settings/settings_data.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace Quillmont {
namespace {

// `Field` is a pointer to member, so `record.*setting.Field` reaches a different bool on each
// pass.
template <class Record>
Record ReadSwitches(const Json& json) {
    Record record;
    for (const auto& setting : Record::Switches()) record.*setting.Field = json[setting.Key].Or(false);
    return record;
}

// Writes the switches that are off as well, so a saved file shows every key that can be set.
// `ordered_json` preserves insertion order, so the keys follow the table.
template <class Record>
nlohmann::ordered_json WriteSwitches(const Record& record) {
    nlohmann::ordered_json json;
    for (const auto& setting : Record::Switches()) json[setting.Key] = record.*setting.Field;
    return json;
}

}  // namespace

std::span<const SettingsSwitch<OptionalPlatformSDK>> OptionalPlatformSDK::Switches() {
    using Self = OptionalPlatformSDK;
    // Static, because the returned span only points at the array, which must outlive the call. The
    // key strings are the file's format: rename one and the value in an existing file reads as
    // off. Rows without a third entry keep `Define` null, so code that uses it has to check.
    static constexpr SettingsSwitch<Self> all[] = {
        {"Enabled", &Self::Enabled},
        {"Facebook", &Self::Facebook, "FLAG_FA"},
        {"GameAnalytics", &Self::GameAnalytics, "FLAG_GA"},
        {"AppsFlyer", &Self::AppsFlyer, "FLAG_AF"},
        {"Flurry", &Self::Flurry, "FLAG_FlURRY"},
        {"Tenjin", &Self::Tenjin, "FLAG_TENJIN"},
        {"IronSource", &Self::IronSource, "FLAG_IRONSOURCE"},
        {"YandexMetrica", &Self::YandexMetrica, "FLAG_YANDEX_METRICA"},
        {"AppLovin", &Self::AppLovin, "FLAG_APPLOVIN"},
        {"Dravolt", &Self::Dravolt, "FLAG_DRAVOLT"},
        {"Appodeal", &Self::Appodeal, "FLAG_APPODEAL"},
        {"Pimbrel", &Self::Pimbrel, "FLAG_PIMBREL"},
        {"Ostrel", &Self::Ostrel, "FLAG_OSTREL"},
        {"Firebase", &Self::Firebase, "FLAG_FIREBASE"},
        {"Ulmerac", &Self::Ulmerac, "FLAG_ULMERAC"},
        {"Zandrel", &Self::Zandrel, "FLAG_ZANDREL"},
        {"Amplitude", &Self::Amplitude, "FLAG_AMPLITUDE"},
        {"Tolvane", &Self::Tolvane, "FLAG_TOLVANE"},
        {"OrviskPlay", &Self::OrviskPlay, "FLAG_ORVISK"},
        {"Telmaro", &Self::Telmaro, "FLAG_TELMARO"},
        {"CAS", &Self::CAS, "FLAG_CAS"},
        {"Adjust", &Self::Adjust},
        {"JustTrack", &Self::JustTrack},
    };
    return all;
}

std::span<const SettingsSwitch<WebGLPlatformSDK>> WebGLPlatformSDK::Switches() {
    using Self = WebGLPlatformSDK;
    static constexpr SettingsSwitch<Self> all[] = {
        {"Enabled", &Self::Enabled},
        {"Facebook", &Self::Facebook, "FLAG_FA"},
        {"GameAnalytics", &Self::GameAnalytics, "FLAG_GA"},
        {"YandexMetrica", &Self::YandexMetrica, "FLAG_YANDEX_METRICA"},
        {"GameDistribution", &Self::GameDistribution, "FLAG_GAME_DISTRIBUTION"},
        {"YandexGames", &Self::YandexGames, "FLAG_YANDEX_GAMES"},
    };
    return all;
}

std::span<const SettingsSwitch<SettingsData>> SettingsData::Switches() {
    using Self = SettingsData;
    static constexpr SettingsSwitch<Self> all[] = {
        {"DevPanel", &Self::DevPanel, "FLAG_DEV_PANEL"},
        {"SendTutorialEventsToTXT", &Self::SendTutorialEventsToTXT},
        {"Policies", &Self::Policies, "FLAG_POLICIES"},
        {"RateUs", &Self::RateUs, "FLAG_RATE_US"},
    };
    return all;
}

SettingsData SettingsData::FromJson(const Json& json) {
    // This fills only the top-level switches; without the next three lines the platform records
    // would stay all off.
    auto data = ReadSwitches<SettingsData>(json);
    data.Android = ReadSwitches<OptionalPlatformSDK>(json["Android"]);
    data.IOS = ReadSwitches<OptionalPlatformSDK>(json["IOS"]);
    data.WebGL = ReadSwitches<WebGLPlatformSDK>(json["WebGL"]);
    return data;
}

std::string SettingsData::ToJson() const {
    nlohmann::ordered_json json = WriteSwitches(*this);
    json["Android"] = WriteSwitches(Android);
    json["IOS"] = WriteSwitches(IOS);
    json["WebGL"] = WriteSwitches(WebGL);
    return json.dump(2);
}

std::optional<Json> SettingsJson::Read() {
    const std::optional<std::string> text = Assets::ReadText(FileName);
    if (!text) return std::nullopt;
    return Json::Parse(*text, FileName);
}

void SettingsJson::Save(const SettingsData& data) {
    const std::string path = Assets::PathOf(FileName);
    // `std::endl` flushes, so a failed write shows in the stream's state before the test. A file
    // that couldn't be opened fails the same test.
    if (!(std::ofstream(path) << data.ToJson() << std::endl)) return Log::Error("Could not write " + path);
    Log::Info(std::string(FileName) + " updated");
}

}  // namespace Quillmont
