#pragma once

#include <string>
#include <variant>
#include <vector>

#include "foundation/namespaces.h"

namespace Quillmont {

using EventValue = std::variant<bool, int, float, std::string>;
/// In the order in which they are written.
using EventParams = std::vector<std::pair<std::string, EventValue>>;

/// The statistics service: one line of JSON for each event, in the data folder. Nothing leaves the machine.
class UsageStatistics {
public:
    static constexpr const char* FileName = "events.jsonl";
    /// A file that grows beyond this loses its older half.
    static constexpr std::size_t LargestFile = 1 << 20;

    static UsageStatistics& Current();

    void ReportEvent(const std::string& name, const EventParams& params);
    void SendEventsBuffer();

private:
    std::string _buffer;
};

}  // namespace Quillmont
