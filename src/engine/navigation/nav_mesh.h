#pragma once

#include <memory>
#include <vector>

#include "engine/core/area.h"
#include "engine/scene/component.h"

class dtCrowd;
class dtNavMesh;

namespace Engine {

/// Where agents can walk: the floors less the obstacles, baked when the component is created. Agents use the mesh
/// that was created last.
class NavMesh : public Component {
public:
    static NavMesh* Current();

    NavMesh();
    ~NavMesh() override;

    /// In world coordinates.
    std::vector<Area> Floors;
    std::vector<Area> Obstacles;
    /// How far paths keep from walls.
    float Clearance = 0.5f;

    Vec3 Nearest(const Vec3& point) const { return Locate(point).Point; }
    /// The corners of the shortest way, both ends included. It ends as near to `to` as one can get.
    std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to) const;

private:
    friend class NavAgent;

    struct Place {
        unsigned Polygon = 0;
        Vec3 Point;
    };

    void Created() override;
    Place Locate(const Vec3& point) const;

    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtCrowd> _crowd;
};

}  // namespace Engine
