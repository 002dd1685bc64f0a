/*
 * Gathers the event names of priced definitions and keeps them as one text; a separate writer
 * appends text to a file. Names are first sorted as text, where "10:" precedes "2:", and the
 * numbered ones then pass through a map that puts 2 before 10. The others keep the text order.
 */
#include "devtools/editor/analytics_events_loader.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/device/device.h"

namespace Gameplay {
namespace {

std::vector<std::string> SortedFunnelNames(const DefsFacade& definitions) {
    std::vector<std::string> names;
    const auto collect = [&](const BaseDef& def) {
        if (def.Price > 0 && !def.AnalyticsEvent.empty()) names.push_back(def.AnalyticsEvent);
    };
    for (const LocationDef& location : definitions.LocationDefs) {
        collect(location);
        for (const RoomDef& room : location.RoomDefs) {
            collect(room);
            std::ranges::for_each(room.ExhibitDefs, collect);
            std::ranges::for_each(room.ActorDefs, collect);
        }
        std::ranges::for_each(location.EmployeeDefs, collect);
    }
    std::ranges::sort(names);
    return names;
}

// Both "12:Buy" and a bare "12" give 12, since without a colon the head is the whole name.
// "12a:Buy" gives nothing, because parsing must reach the end of the head; so does a number too
// large for int.
std::optional<int> LeadingNumber(std::string_view name) {
    const std::string_view head = name.substr(0, name.find(':'));
    int number = 0;
    const auto [end, failure] = std::from_chars(head.begin(), head.end(), number);
    return failure == std::errc() && end == head.end() ? std::optional(number) : std::nullopt;
}

}  // namespace

void AnalyticsEventsLoader::UpdateEvents(const DefsFacade& definitions) {
    std::map<int, std::string> numbered;
    std::string others;
    for (const std::string& name : SortedFunnelNames(definitions)) {
        const std::optional<int> number = LeadingNumber(name);
        if (!number) {
            others += name + '\n';
        } else if (const auto [first, isNew] = numbered.emplace(*number, name); !isNew) {
            // One numbered name used by two definitions also ends here, while an unnumbered one is
            // simply listed twice.
            return Log::Error(fmt::format("The funnel names \"{}\" and \"{}\" have one number", first->second, name));
        }
    }
    _events = Tutor + "\n\n";
    for (const auto& [number, name] : numbered) _events += name + '\n';
    _events += '\n' + others;
}

}  // namespace Gameplay

namespace Utils {

void FileWriter::WriteMassage(const std::string& text) {
    const auto path = std::filesystem::path(Device::Current().DataFolder()) / FileName;
    std::error_code reportedByTheWrite;
    // This overload reports through the code instead of throwing, and a missing folder then shows
    // up as a failed write.
    std::filesystem::create_directories(path.parent_path(), reportedByTheWrite);
    // The flush in std::endl makes a failed write visible to the test of the stream.
    if (!(std::ofstream(path, std::ios::app) << text << std::endl)) Log::Error("Could not write " + path.string());
}

}  // namespace Utils
