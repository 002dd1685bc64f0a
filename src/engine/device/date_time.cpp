/*
 * Converts between calendar fields and a count of milliseconds since the earliest date, leaving
 * leap years and month lengths to `std::chrono`. `From` validates its input, whereas
 * `FromUnixTime` and `Fields` do plain arithmetic without range checks.
 */
#include "engine/device/date_time.h"

#include <chrono>

namespace Engine {
namespace {

using namespace std::chrono;

constexpr sys_days Earliest = year(1) / 1 / 1;

bool IsWithin(int value, int least, int most) {
    return least <= value && value <= most;
}

}  // namespace

std::optional<DateTime> DateTime::From(const ClockFields& fields) {
    // Checked before the conversion because chrono keeps months and days in narrow types that
    // cannot hold every int.
    const bool isInRange = IsWithin(fields.Year, 1, 9999) && IsWithin(fields.Month, 1, 12) &&
                           IsWithin(fields.Day, 1, 31) && IsWithin(fields.Hour, 0, 23) &&
                           IsWithin(fields.Minute, 0, 59) && IsWithin(fields.Second, 0, 59);
    if (!isInRange) return std::nullopt;
    const year_month_day date = year(fields.Year) / fields.Month / fields.Day;
    // Catches days that their month lacks, such as 29 February 2023.
    if (!date.ok()) return std::nullopt;
    return DateTime{TimeSpan::FromDays((sys_days(date) - Earliest).count()) + TimeSpan::FromHours(fields.Hour) +
                    TimeSpan::FromMinutes(fields.Minute) + TimeSpan::FromSeconds(fields.Second)};
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) {
    // `Earliest` lies before 1970, so its day count is negative and subtracting it moves the
    // result forward.
    return {sinceEpoch - TimeSpan::FromDays(Earliest.time_since_epoch().count())};
}

ClockFields DateTime::Fields() const {
    // Whole days pick the date, so 31 days give 1 February of the year 1; milliseconds below a
    // second are dropped.
    const year_month_day date = Earliest + days(SinceEarliest.Days());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            SinceEarliest.Hours(),
            SinceEarliest.Minutes(),
            SinceEarliest.Seconds()};
}

}  // namespace Engine
