#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Gameplay {

class BaseRoomComponentHolder;

/// Reports a room's purchases to the analytics.
class RoomEvents : public Component {
public:
    Ref<BaseRoomComponentHolder> ComponentHolder;

private:
    void Created() override;
    void ReportUpgrade(const char* type) const;
};

}  // namespace Gameplay

namespace Analytics {

/// Reports the opening of a room that was not yet bought when the location was loaded.
class EventLocationCompleteChecker : public Component {
public:
    Ref<BaseRoomComponentHolder> ComponentHolder;

private:
    void Created() override;
};

}  // namespace Analytics
