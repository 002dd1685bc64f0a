#pragma once

#include "services/notifications/notifications_manager.h"

namespace Utils {

/// At every start, replaces the pending reminders with one for each of the coming days.
class Notificator : public Component {
public:
    Ref<Quillmont::NotificationsManager> NotificationsManager;
    /// Used in turn; without any, nothing is scheduled.
    std::vector<std::string> Messages;
    int NotificationsCount = 10;
    /// The time of day.
    TimeSpan DeliveryTime = TimeSpan::FromHours(17) + TimeSpan::FromMinutes(37);

private:
    void Created() override;
    void FirstFrame() override;
    Routine ScheduleSeries();
    void Schedule(DateTime today, int day);
};

}  // namespace Utils
