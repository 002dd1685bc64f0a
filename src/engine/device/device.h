#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/device/date_time.h"

namespace Engine {

class KeyValueStore;

/// The game cannot start on this machine as it is. The message is one line that says what to do.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class HapticPreset { LightImpact, Selection, Failure };

/// A web request under way; ask it again each frame.
class WebProbe {
public:
    enum class Result { Pending, Succeeded, Failed };

    virtual ~WebProbe() = default;
    virtual Result Poll() = 0;
};

struct ApplicationInfo {
    std::string Identifier = "com.quillmont.grimhallow";
    std::string Version;
    std::string DeviceModel;
    bool IsDebugBuild = false;
};

/// The machine that a run is played on, which is all that tests have to fake.
class Device {
public:
    static Device& Current();

    virtual ~Device() = default;

    virtual KeyValueStore& Store() = 0;
    /// Where the player's files go.
    virtual std::string DataFolder() = 0;
    virtual ApplicationInfo Application() const = 0;
    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
    virtual void PlayHaptic(HapticPreset preset) = 0;
    virtual void OpenAddress(const std::string& address) = 0;
    virtual bool HasNetwork() const = 0;
    virtual std::unique_ptr<WebProbe> Probe(const std::string& address) = 0;
    virtual void SetNeverSleep(bool neverSleep) = 0;
};

}  // namespace Engine
