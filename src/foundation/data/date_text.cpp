/*
 * Writes times as text and reads them back. Scan pulls out the numbers between fixed marks, and
 * DateOf turns six of them into a date. The sortable and duration readers write their result out
 * again and accept the text only if it comes out the same, while the colon reader takes numbers
 * with or without padding.
 */
#include "foundation/data/date_text.h"

#include <array>
#include <charconv>

#include <fmt/core.h>

namespace Utils::DateText {
namespace {

/// Reads one number before each of the marks and one after the last, and returns the rest of the text.
template <std::size_t Count>
std::optional<std::string_view> Scan(std::string_view text, std::string_view marks, std::array<int, Count>& numbers) {
    for (std::size_t i = 0; i < Count; ++i) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), numbers[i]);
        // from_chars accepts a minus sign, so negative numbers have to be refused here.
        if (error != std::errc() || numbers[i] < 0) return std::nullopt;
        text.remove_prefix(end - text.data());
        if (i + 1 == Count) break;
        if (!text.starts_with(marks[i])) return std::nullopt;
        text.remove_prefix(1);
    }
    return text;
}

std::optional<DateTime> DateOf(const std::array<int, 6>& n) {
    return DateTime::From({n[0], n[1], n[2], n[3], n[4], n[5]});
}

}  // namespace

std::string WithColons(DateTime time) {
    const ClockFields f = time.Fields();
    return fmt::format("{}:{}:{}:{}:{}:{}", f.Year, f.Month, f.Day, f.Hour, f.Minute, f.Second);
}

std::optional<DateTime> FromColons(const std::string& text) {
    std::array<int, 6> numbers{};
    const auto rest = Scan(text, ":::::", numbers);
    // Text after the sixth number must start with another colon, so 2024:3:9:7:5:0x is refused.
    return rest && (rest->empty() || rest->starts_with(':')) ? DateOf(numbers) : std::nullopt;
}

std::string Sortable(DateTime time) {
    const ClockFields f = time.Fields();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}Z", f.Year, f.Month, f.Day, f.Hour, f.Minute, f.Second);
}

std::optional<DateTime> FromSortable(const std::string& text) {
    std::array<int, 6> numbers{};
    const auto time = Scan(text, "-- ::", numbers) ? DateOf(numbers) : std::nullopt;
    // 2024-3-9 07:05:00Z scans well but is written back with padding, so it is refused, as is a
    // text without the Z.
    return time && Sortable(*time) == text ? time : std::nullopt;
}

std::string Duration(TimeSpan span) {
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    return span.Days() > 0 ? fmt::format("{}.{}", span.Days(), clock) : clock;
}

std::optional<TimeSpan> FromDuration(const std::string& text) {
    constexpr int MostDays = 1'000'000;
    std::array<int, 4> n{};
    // 12:00:00 is scanned as 0.12:00:00, so one pattern serves both forms. The rest that Scan
    // returns points into a temporary, so only its presence is tested.
    if (!Scan(text.find('.') == std::string::npos ? "0." + text : text, ".::", n) || n[0] > MostDays)
        return std::nullopt;
    const TimeSpan span = TimeSpan::FromDays(n[0]) + TimeSpan::FromHours(n[1]) + TimeSpan::FromMinutes(n[2]) +
                          TimeSpan::FromSeconds(n[3]);
    // 25:00:00 adds up to 1.01:00:00, which differs from the text and is refused.
    return Duration(span) == text ? std::optional(span) : std::nullopt;
}

}  // namespace Utils::DateText
