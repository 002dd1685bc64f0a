#pragma once

#include <optional>
#include <string>

#include "engine/device/date_time.h"
#include "foundation/namespaces.h"

/// The forms in which times are stored. None depends on the locale, and a text of another shape reads as none.
namespace Utils::DateText {

/// 2024:3:9:7:5:0; parts after the sixth are ignored.
std::string WithColons(DateTime time);
std::optional<DateTime> FromColons(const std::string& text);

/// 2024-03-09 07:05:00Z, where the Z is only a letter.
std::string Sortable(DateTime time);
std::optional<DateTime> FromSortable(const std::string& text);

/// 12:00:00, and from a whole day on 1.12:00:00.
std::string Duration(TimeSpan span);
std::optional<TimeSpan> FromDuration(const std::string& text);

}  // namespace Utils::DateText
