/*
 * Sets up one channel, clears the old schedule and then adds reminders from a routine, one per
 * second. The channel must come before the series, or `CreateNotification` returns nothing.
 */
#include "services/notifications/notificator.h"

#include "engine/device/device.h"
#include "engine/scene/scenes.h"

namespace Utils {
namespace {

constexpr const char* ChannelID = "Notification";
constexpr const char* ChannelDescription = "Description";
constexpr const char* Title = "Grimhallow";

}  // namespace

void Notificator::Created() {
    Scenes::KeepAcrossLoads(Object());
}

void Notificator::FirstFrame() {
    NotificationsManager->Initialize({{ChannelID, Title, ChannelDescription}});
    NotificationsManager->CancelAllNotifications();
    if (!Messages.empty()) StartRoutine(ScheduleSeries());
}

Routine Notificator::ScheduleSeries() {
    // Read once, so a series that runs past midnight keeps its dates.
    const DateTime today = Device::Current().LocalNow().Midnight();
    for (int day = 1; day <= NotificationsCount; ++day) {
        Schedule(today, day);
        co_await Seconds(1);
    }
}

void Notificator::Schedule(DateTime today, int day) {
    std::optional<Notification> notification = NotificationsManager->CreateNotification();
    if (!notification) return;
    notification->Title = Title;
    // The empty check in `FirstFrame` prevents a division by zero here. With three messages, day 1
    // takes index 1 and day 3 index 0.
    notification->Body = Messages[day % Messages.size()];
    notification->DeliveryTime = today + TimeSpan::FromDays(day) + DeliveryTime;
    NotificationsManager->ScheduleNotification(std::move(*notification));
}

}  // namespace Utils
