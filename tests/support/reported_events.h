#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/device.h"

namespace Testing {

/// The events in the statistics file whose names begin with `prefix`, each as its name and the values of `keys`:
/// "video_ads_watch rewarded canceled".
inline std::vector<std::string> ReportedEvents(std::string_view prefix, const std::vector<std::string>& keys = {}) {
    std::vector<std::string> events;
    std::ifstream file(Engine::Device::Current().DataFolder() + "/events.jsonl");
    for (std::string line; std::getline(file, line);) {
        const auto event = nlohmann::json::parse(line);
        std::string text = event.at("name");
        if (!text.starts_with(prefix)) continue;
        for (const std::string& key : keys) {
            const auto& value = event.at("params").at(key);
            text += ' ' + (value.is_string() ? value.get<std::string>() : value.dump());
        }
        events.push_back(text);
    }
    return events;
}

}  // namespace Testing
