#pragma once

#include <map>
#include <vector>

#include "engine/device/device.h"
#include "engine/device/key_value_store.h"

namespace Testing {

/// A folder that is made on first use and removed with all that is in it.
class TempFolder {
public:
    TempFolder() = default;
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path();

private:
    std::string _path;
};

/// A device whose clock moves only when told, and that writes down what it is asked to do.
class FakeDevice : public Engine::Device {
public:
    /// With a folder, the save is a real file there; without one it lives in memory.
    explicit FakeDevice(std::string dataFolder = {});

    void PassSeconds(double seconds) { _passedSeconds += seconds; }
    /// As when the game is killed: what was not flushed is lost, and nothing written from now on reaches the save.
    void Kill();
    /// Opens the save as the next start of the game finds it.
    void Reopen();

    Engine::KeyValueStore& Store() override { return *_store; }
    std::string DataFolder() override { return _dataFolder.empty() ? _temp.Path() : _dataFolder; }
    Engine::ApplicationInfo Application() const override { return Info; }
    Engine::DateTime UtcNow() const override;
    Engine::DateTime LocalNow() const override { return UtcNow() + Engine::TimeSpan::FromHours(2); }
    void PlayHaptic(Engine::HapticPreset preset) override { Haptics.push_back(preset); }
    void OpenAddress(const std::string& address) override { Opened.push_back(address); }
    bool HasNetwork() const override { return IsOnline; }
    std::unique_ptr<Engine::WebProbe> Probe(const std::string& address) override;
    void SetNeverSleep(bool neverSleep) override { NeverSleeps = neverSleep; }

    Engine::ApplicationInfo Info{.Version = "1.2.3", .DeviceModel = "Test rig"};
    std::vector<Engine::HapticPreset> Haptics;
    std::vector<std::string> Opened;
    bool IsOnline = true;
    bool NeverSleeps = false;

private:
    std::unique_ptr<Engine::KeyValueStore> OpenSave();

    std::string _dataFolder;
    TempFolder _temp;
    /// What the store in memory has flushed, where a save file would hold it.
    std::map<std::string, Engine::KeyValueStore::Value, std::less<>> _flushed;
    std::unique_ptr<Engine::KeyValueStore> _store;
    double _passedSeconds = 0;
};

}  // namespace Testing
