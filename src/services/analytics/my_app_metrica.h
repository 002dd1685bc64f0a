/*
 * Names the game's milestones as events and passes them to the shared `UsageStatistics` service.
 */
#pragma once

#include "services/analytics/usage_statistics.h"

namespace Quillmont {

/// Sends the game's own events.
class MyAppMetrica {
public:
    // Reporting only fills the service's buffer; the flush that follows writes it out, so no event
    // waits for a later one. Each call therefore costs a file append and a size check.
    static void SendReportEvent(const std::string& name, const EventParams& params = {}) {
        UsageStatistics::Current().ReportEvent(name, params);
        UsageStatistics::Current().SendEventsBuffer();
    }

    static void FunnelEvent(const std::string& step) { SendReportEvent("funnel", {{"step_name", step}}); }
    static void SendBikeReceivedEvent() { SendReportEvent("bike_received"); }
    static void SendBikeUpgradeEvent(int level) { SendReportEvent("bike_upgraded", {{"level", level}}); }
    static void SendActivityStartedEvent() { SendReportEvent("activity_started"); }
    static void SendActivityFinishedEvent() { SendReportEvent("activity_finished"); }
    static void SendActivityExpiredEvent() { SendReportEvent("activity_expired"); }
};

}  // namespace Quillmont
