/*
 * Keeps channels and notifications in memory and mirrors them to a JSON file, rewritten whole
 * after each change to the schedule. `Initialize` has to come first, because it supplies the
 * channels. The file is never read back.
 */
#include "services/notifications/notifications_manager.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "foundation/data/date_text.h"

namespace Quillmont {
namespace {

/// Without the sortable form's closing Z, which a reader would take for UTC.
std::string LocalTimeText(DateTime time) {
    std::string text = DateText::Sortable(time);
    text.pop_back();
    return text;
}

}  // namespace

// The write is needed even when the list is already empty, since it is what clears entries left in
// the file by an earlier run.
void NotificationsManager::CancelAllNotifications() {
    _scheduled.clear();
    WriteSchedule();
}

std::optional<Notification> NotificationsManager::CreateNotification() const {
    if (_channels.empty()) return std::nullopt;
    return Notification{.ChannelId = _channels.front().Id};
}

void NotificationsManager::ScheduleNotification(Notification notification) {
    _scheduled.push_back(std::move(notification));
    WriteSchedule();
}

void NotificationsManager::WriteSchedule() const {
    using Value = nlohmann::ordered_json;
    Value schedule{{"channels", Value::array()}, {"scheduled", Value::array()}};
    for (const auto& [id, name, description] : _channels)
        schedule["channels"].push_back({{"id", id}, {"name", name}, {"description", description}});
    // The names bind by position, so they must follow the order of the fields in `Notification`.
    for (const auto& [channel, title, body, time] : _scheduled) {
        schedule["scheduled"].push_back(
            {{"channel", channel}, {"title", title}, {"body", body}, {"delivery", LocalTimeText(time)}});
    }
    const std::string path = std::filesystem::path(Device::Current().DataFolder()) / FileName;
    // `std::endl` flushes, so a failed write shows up in this test. The list stays in memory, and
    // the next change writes it again in full.
    if (!(std::ofstream(path) << schedule.dump(2) << std::endl)) Log::Warning("Could not write " + path);
}

}  // namespace Quillmont
