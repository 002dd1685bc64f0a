/*
 * Binds the engine's device interface to SDL, libcurl and the operating system. The constructor
 * settles the data folder first and then opens the save in it, so a device that exists has a
 * usable store. The other calls ask the system afresh each time, except rumble, whose device is
 * kept for the whole process. Web probes advance only while their caller polls them.
 */
#include "engine/device/desktop_device.h"

#include <array>
#include <chrono>
#include <ctime>

#include <SDL.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/log.h"

namespace Engine {
namespace {

std::string UsersDataFolder() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("Quillmont", "Grimhallow"), SDL_free);
    if (!path) throw StartupError("there is no folder for your save; name one with --data-dir");
    return path.get();
}

// Runs one request on the calling thread without blocking it. The multi handle drives the
// transfer, so it is declared first and thus outlives the request.
class CurlProbe final : public WebProbe {
public:
    explicit CurlProbe(const std::string& address) {
        curl_easy_setopt(_request.get(), CURLOPT_URL, address.c_str());
        curl_easy_setopt(_request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        // Asks for headers only, as the answer's body is of no use here.
        curl_easy_setopt(_request.get(), CURLOPT_NOBODY, 1L);
        // A status of 400 or above ends as Failed. Redirects are not followed, so a 302 counts as
        // Succeeded.
        curl_easy_setopt(_request.get(), CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(_request.get(), CURLOPT_TIMEOUT, 15L);
        curl_multi_add_handle(_driver.get(), _request.get());
    }
    ~CurlProbe() override { curl_multi_remove_handle(_driver.get(), _request.get()); }

    Result Poll() override {
        int count = 0;
        curl_multi_perform(_driver.get(), &count);
        // Curl hands out the completion message once, so the outcome is stored and later polls
        // repeat it.
        if (const CURLMsg* done = curl_multi_info_read(_driver.get(), &count)) {
            _result = done->data.result == CURLE_OK ? Result::Succeeded : Result::Failed;
        }
        return _result;
    }

private:
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _driver{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, void (*)(CURL*)> _request{curl_easy_init(), curl_easy_cleanup};
    Result _result = Result::Pending;
};

/// The first device that can rumble, looked for once.
SDL_Haptic* Rumbler() {
    // A failed search is remembered too: a device plugged in later goes unnoticed until the next
    // start.
    static SDL_Haptic* const rumbler = []() -> SDL_Haptic* {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
        SDL_Haptic* haptic = SDL_HapticOpen(0);
        return haptic && SDL_HapticRumbleInit(haptic) == 0 ? haptic : nullptr;
    }();
    return rumbler;
}

}  // namespace

// `_save` takes the settled `_dataFolder`, not the parameter, which may be empty. This relies on
// `_dataFolder` being declared before it.
DesktopDevice::DesktopDevice(const std::string& dataFolder, std::string version)
    : _dataFolder(dataFolder.empty() ? UsersDataFolder() : dataFolder),
      _version(std::move(version)),
      _save(_dataFolder) {}

ApplicationInfo DesktopDevice::Application() const {
    utsname system{};
    uname(&system);
    ApplicationInfo info{.Version = _version, .DeviceModel = std::string(system.sysname) + " " + system.machine};
#ifndef NDEBUG
    info.IsDebugBuild = true;
#endif
    return info;
}

DateTime DesktopDevice::UtcNow() const {
    using namespace std::chrono;
    return DateTime::FromUnixTime({duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()});
}

DateTime DesktopDevice::LocalNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The result is UTC moved by the zone's offset, daylight saving included: at UTC+2, 7200
    // seconds are added.
    return UtcNow() + TimeSpan::FromSeconds(local.tm_gmtoff);
}

void DesktopDevice::PlayHaptic(HapticPreset preset) {
    // Indexed by the order of `HapticPreset`, so both must change together: Selection is 1 and
    // gives half strength for 35 ms.
    constexpr std::array<std::pair<float, Uint32>, 3> StrengthAndMilliseconds{{{0.25f, 20}, {0.5f, 35}, {1.f, 150}}};
    const auto [strength, milliseconds] = StrengthAndMilliseconds.at(static_cast<std::size_t>(preset));
    if (SDL_Haptic* rumbler = Rumbler()) SDL_HapticRumblePlay(rumbler, strength, milliseconds);
}

void DesktopDevice::OpenAddress(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Could not open " + address + ": " + SDL_GetError());
}

bool DesktopDevice::HasNetwork() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> all(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // One running link besides loopback is enough. This does not show that the internet can be
        // reached; a probe does that.
        if ((link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

std::unique_ptr<WebProbe> DesktopDevice::Probe(const std::string& address) {
    return std::make_unique<CurlProbe>(address);
}

void DesktopDevice::SetNeverSleep(bool neverSleep) {
    neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace Engine
