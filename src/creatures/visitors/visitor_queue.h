#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "foundation/namespaces.h"

namespace Gameplay {

class LocationLogic;
class Visitor;

/// Spaces the places of the line along a path.
struct VisitorsQueuePointsBuilder {
    float DistanceBetweenVisitors = 2;
    /// Its children mark the path, the front of the line first.
    Ref<SceneObject> PointsContainer;

    std::vector<Vec3> BuildQueuePoints() const;
};

struct VisitorSpawner {
    Template VisitorPrefab;
    Ref<SceneObject> SpawnPoint;

    Visitor& SpawnVisitor() const { return SpawnVisitor(SpawnPoint->Position()); }
    Visitor& SpawnVisitor(const Vec3& position) const;
};

/// The line at a location's entrance. It fills quickly while the rooms have free places, and slowly otherwise.
class VisitorQueue : public Component {
public:
    bool IsSpawnEnable = true;
    /// For each waiting visitor, once the line covers every free place.
    float DefaultSpawnDelay = 5;
    float MinSpawnDelay = 3;
    int MaxQueue = 5;
    /// Between one visitor stepping forward and the next.
    float UpdateQueueDelay = 0.5f;
    VisitorsQueuePointsBuilder PointsBuilder;
    VisitorSpawner Spawner;
    int IndexForRemove = 0;

    int QueueLenght() const { return int(_queue.size()); }
    /// Front first.
    const std::vector<Ref<Visitor>>& Waiting() const { return _queue; }
    void RemoveVisitor(Visitor& visitor);
    Visitor& SpawnVisitorForTutor(const Vec3& position);
    /// Sends the visitor at `IndexForRemove` back to the pool.
    void DebugRemoveVisitor();

private:
    void Created() override;
    void Frame() override;

    bool IsSpawnDue() const;
    int FreePlaces() const;
    void Append(Visitor& visitor);
    void SendToPlace(int index);
    Routine StepForward(int firstIndex);

    Ref<LocationLogic> _location;
    std::vector<Vec3> _queuePoints;
    std::vector<Ref<Visitor>> _queue;
    double _timeLastSpawn = 1;
};

}  // namespace Gameplay
