/*
 * Gathers events in memory as lines of JSON and appends them to a file of limited size.
 * `ReportEvent` touches no file; `SendEventsBuffer` does the writing and then trims.
 */
#include "services/analytics/usage_statistics.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/device/device.h"

namespace Quillmont {
namespace {

// Cuts after the first newline within the last 524288 bytes, so the kept text starts with a whole
// line. Without a newline there, `npos + 1` wraps to 0 and everything stays.
void DropOlderHalf(const std::string& path) {
    std::ifstream file(path);
    const std::string all(std::istreambuf_iterator<char>(file), {});
    std::ofstream(path) << all.substr(all.find('\n', all.size() - UsageStatistics::LargestFile / 2) + 1);
}

}  // namespace

UsageStatistics& UsageStatistics::Current() {
    static RunStatic<UsageStatistics> service;
    return *service;
}

void UsageStatistics::ReportEvent(const std::string& name, const EventParams& params) {
    using Value = nlohmann::ordered_json;
    Value line{{"name", name}, {"params", Value::object()}};
    for (const auto& [key, value] : params)
        line["params"][key] = std::visit([](const auto& held) { return Value(held); }, value);
    // Compact output keeps an event on one line, and `replace` stops invalid UTF-8 from throwing.
    _buffer += line.dump(-1, ' ', false, Value::error_handler_t::replace) + '\n';
}

void UsageStatistics::SendEventsBuffer() {
    const std::string path = std::filesystem::path(Device::Current().DataFolder()) / FileName;
    // The buffer is emptied even if the write fails; those events are then lost.
    if (!(std::ofstream(path, std::ios::app) << std::exchange(_buffer, {}) << std::flush))
        return Log::Warning("Could not write " + path);
    std::error_code failure;
    if (std::filesystem::file_size(path, failure) > LargestFile && !failure) DropOlderHalf(path);
}

}  // namespace Quillmont
