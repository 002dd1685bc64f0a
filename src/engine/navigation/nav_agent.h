#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/listed.h"

struct dtCrowdAgent;

namespace Engine {

/// Walks its object over the navigation mesh and turns it the way that it goes. Without a mesh it stands still.
class NavAgent : public Listed<NavAgent> {
public:
    /// For the frame loop.
    static void UpdateAll();

    float Speed = 3.5f;
    float Acceleration = 20;
    float StoppingDistance = 0.1f;
    float Radius = 0.3f;

    /// A point off the mesh stands for the nearest one on it.
    void SetDestination(const Vec3& point);
    const Vec3& Destination() const { return _destination; }
    bool HasPath() const { return _hasPath; }
    void ResetPath();
    const Vec3& Velocity() const { return _velocity; }

private:
    void Disabled() override;

    void Join(NavMesh& mesh);
    void Leave();
    void Steer(NavMesh& mesh);
    void Follow();
    void WatchForJam();
    dtCrowdAgent& Walker() const;

    Ref<NavMesh> _mesh;
    int _index = -1;
    Vec3 _destination;
    Vec3 _goal;
    Vec3 _velocity;
    Vec3 _placedAt;
    Vec3 _jamPosition;
    float _jamTime = 0;
    bool _hasPath = false;
    bool _needsRequest = false;
    bool _isPushingThrough = false;
};

}  // namespace Engine
