#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Gameplay {
class Hero;
struct RoomDef;
}  // namespace Gameplay

namespace Analytics {

/// Counts the visitors that the hero takes and places, and reports each run of them once things have gone quiet.
class HeroVisitorInteractionEventChecker : public Component {
public:
    Ref<Gameplay::Hero> Hero;
    float TakeTimer = 3;
    float PlaceTimer = 3;

private:
    void Created() override;

    void CountTaken();
    void CountPlaced(const RoomDef& room);
    void ReportTaken();
    void ReportPlaced();

    RoutineHandle _takeProcess;
    RoutineHandle _placeProcess;
    const RoomDef* _lastRoomDef = nullptr;
    int _takenVisitors = 0;
    int _placedVisitors = 0;
};

}  // namespace Analytics
