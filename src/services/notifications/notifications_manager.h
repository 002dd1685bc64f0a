#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/device/date_time.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Quillmont {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

struct Notification {
    std::string ChannelId;
    std::string Title;
    std::string Body;
    /// By the local clock.
    DateTime DeliveryTime;
};

/// The notifications service. It keeps the schedule in the data folder; nothing on a desktop delivers it.
class NotificationsManager : public Component {
public:
    static constexpr const char* FileName = "notifications.json";

    void Initialize(std::vector<NotificationChannel> channels) { _channels = std::move(channels); }
    /// Those of earlier runs too.
    void CancelAllNotifications();
    /// A blank one on the first channel; none while there is no channel.
    std::optional<Notification> CreateNotification() const;
    void ScheduleNotification(Notification notification);

private:
    void WriteSchedule() const;

    std::vector<NotificationChannel> _channels;
    std::vector<Notification> _scheduled;
};

}  // namespace Quillmont
