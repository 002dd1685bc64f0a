#pragma once

#include "engine/device/device.h"
#include "engine/device/save_file.h"

namespace Engine {

/// The real machine.
class DesktopDevice final : public Device {
public:
    /// An empty `dataFolder` means the user's own. Throws `StartupError` when the save cannot be opened.
    DesktopDevice(const std::string& dataFolder, std::string version);

    KeyValueStore& Store() override { return _save; }
    std::string DataFolder() override { return _dataFolder; }
    ApplicationInfo Application() const override;
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    void PlayHaptic(HapticPreset preset) override;
    void OpenAddress(const std::string& address) override;
    bool HasNetwork() const override;
    std::unique_ptr<WebProbe> Probe(const std::string& address) override;
    void SetNeverSleep(bool neverSleep) override;

private:
    std::string _dataFolder;
    std::string _version;
    SaveFile _save;
};

}  // namespace Engine
