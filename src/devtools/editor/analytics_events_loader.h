#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/data/definitions.h"

namespace Gameplay {

/// Lists the funnel names of everything that has a price: the numbered ones in their order, then the rest.
class AnalyticsEventsLoader : public Component {
public:
    /// Heads the list.
    std::string Tutor;

    const std::string& Events() const { return _events; }
    /// Two names with one number are logged as an error, and the list stays as it was.
    void UpdateEvents(const DefsFacade& definitions = DefsFacade::I());

private:
    std::string _events;
};

}  // namespace Gameplay

namespace Utils {

class FileWriter {
public:
    static constexpr const char* FileName = "AnalyticsEventList/AnalyticsEvents.txt";

    /// Appends a line to that file in the data folder.
    static void WriteMassage(const std::string& text);
};

}  // namespace Utils
