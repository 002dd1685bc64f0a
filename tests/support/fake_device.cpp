#include "support/fake_device.h"

#include <cstdlib>
#include <filesystem>

#include "engine/device/save_file.h"

namespace Testing {

using namespace Engine;

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
}

const std::string& TempFolder::Path() {
    if (!_path.empty()) return _path;
    std::string pattern = std::filesystem::temp_directory_path() / "grimhallow-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return _path = pattern;
}

FakeDevice::FakeDevice(std::string dataFolder)
    : _dataFolder(std::move(dataFolder)),
      _store(_dataFolder.empty() ? std::make_unique<KeyValueStore>() : std::make_unique<SaveFile>(_dataFolder)) {}

DateTime FakeDevice::UtcNow() const {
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
