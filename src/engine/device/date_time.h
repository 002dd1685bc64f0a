#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace Engine {

/// A length of wall-clock time, which may be negative.
struct TimeSpan {
    std::int64_t Milliseconds = 0;

    static constexpr TimeSpan FromSeconds(std::int64_t seconds) { return {seconds * 1000}; }
    static constexpr TimeSpan FromMinutes(std::int64_t minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(std::int64_t hours) { return FromMinutes(hours * 60); }
    static constexpr TimeSpan FromDays(std::int64_t days) { return FromHours(days * 24); }

    constexpr double TotalSeconds() const { return static_cast<double>(Milliseconds) / 1000; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    /// The parts as a clock shows them, each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(Milliseconds / 86'400'000); }
    constexpr int Hours() const { return static_cast<int>(Milliseconds / 3'600'000 % 24); }
    constexpr int Minutes() const { return static_cast<int>(Milliseconds / 60'000 % 60); }
    constexpr int Seconds() const { return static_cast<int>(Milliseconds / 1000 % 60); }

    constexpr TimeSpan operator+(TimeSpan other) const { return {Milliseconds + other.Milliseconds}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {Milliseconds - other.Milliseconds}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

struct ClockFields {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

/// What a wall clock shows, with no time zone. By default the earliest date: 1 January of the year 1.
struct DateTime {
    TimeSpan SinceEarliest;

    /// None for a date that does not exist or lies outside the years 1 to 9999.
    static std::optional<DateTime> From(const ClockFields& fields);
    static DateTime FromUnixTime(TimeSpan sinceEpoch);

    ClockFields Fields() const;
    DateTime Midnight() const { return {TimeSpan::FromDays(SinceEarliest.Days())}; }

    constexpr DateTime operator+(TimeSpan span) const { return {SinceEarliest + span}; }
    constexpr DateTime operator-(TimeSpan span) const { return {SinceEarliest - span}; }
    constexpr TimeSpan operator-(DateTime other) const { return SinceEarliest - other.SinceEarliest; }
    constexpr auto operator<=>(const DateTime&) const = default;
};

}  // namespace Engine
