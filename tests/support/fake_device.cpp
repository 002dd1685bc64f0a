/*
 * Imitates a device whose save can be lost and found again. Both kinds of save, in memory or in a
 * folder, come from OpenSave, and replacing the store is what imitates a kill or a new start.
 */
#include "support/fake_device.h"

#include <cstdlib>
#include <filesystem>

#include "engine/device/save_file.h"

namespace Testing {

using namespace Engine;

namespace {

/// A store in memory that keeps what it flushes apart, as a save file keeps it on disk.
class MemorySave : public KeyValueStore {
public:
    using Flushed = std::map<std::string, Value, std::less<>>;

    explicit MemorySave(Flushed& flushed) : _flushed(flushed) {
        for (const auto& [key, value] : _flushed) Restore(key, value);
    }

private:
    bool Commit() override {
        for (const auto& [key, entry] : All()) {
            if (entry.IsChanged) _flushed[key] = entry.Held;
        }
        return true;
    }

    Flushed& _flushed;
};

}  // namespace

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
}

const std::string& TempFolder::Path() {
    if (!_path.empty()) return _path;
    // mkdtemp writes the real name over the X's, so afterwards this string is the path.
    std::string pattern = std::filesystem::temp_directory_path() / "grimhallow-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return _path = pattern;
}

// OpenSave uses the folder and the flushed values, so the header must declare both before the
// store.
FakeDevice::FakeDevice(std::string dataFolder) : _dataFolder(std::move(dataFolder)), _store(OpenSave()) {}

void FakeDevice::Kill() {
    // An empty store takes over, so the run can still write while it shuts down.
    _store = std::make_unique<KeyValueStore>();
}

void FakeDevice::Reopen() {
    _store = OpenSave();
}

std::unique_ptr<KeyValueStore> FakeDevice::OpenSave() {
    if (_dataFolder.empty()) return std::make_unique<MemorySave>(_flushed);
    return std::make_unique<SaveFile>(_dataFolder);
}

DateTime FakeDevice::UtcNow() const {
    // The sum is kept in seconds and cut to milliseconds only here, so fractions are not lost: one
    // frame gives 16 ms, two give 33.
    return *DateTime::From({2030, 10, 28, 18, 0, 0}) + TimeSpan{static_cast<std::int64_t>(_passedSeconds * 1000)};
}

std::unique_ptr<WebProbe> FakeDevice::Probe(const std::string&) {
    struct Answered : WebProbe {
        explicit Answered(bool succeeded) : Succeeded(succeeded) {}
        Result Poll() override { return Succeeded ? Result::Succeeded : Result::Failed; }
        bool Succeeded;
    };
    return std::make_unique<Answered>(IsOnline);
}

}  // namespace Testing
