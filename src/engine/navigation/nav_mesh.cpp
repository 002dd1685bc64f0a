/*
 * Bakes a flat floor plan into a Detour mesh and answers questions about it. `Created` marks the
 * grid cells that lie on a floor and under no obstacle, takes them through Recast's steps to
 * polygons, loads these into the mesh and starts the crowd on it. `Locate` brings a point onto the
 * mesh, and both `FindPath` and the agents build on it. A step that fails throws before the mesh
 * becomes the current one.
 */
#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/core/run_static.h"

namespace Engine {
namespace {

constexpr float CellSize = 0.25f;
constexpr float CellHeight = 0.01f;
constexpr int CornersPerPolygon = 6;
constexpr int MostAgents = 128;
constexpr int LongestPath = 256;

RunStatic<Ref<NavMesh>> current;

template <class T>
auto Owned(T* made, void (*free)(T*)) {
    // The free function also runs when `Require` throws halfway through a bake.
    return std::unique_ptr<T, void (*)(T*)>(made, free);
}

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the navigation mesh could not be baked; check the floor plan");
}

Area BoundsOf(const std::vector<Area>& areas) {
    // `at` throws on an empty list, so a plan needs at least one floor.
    Area bounds = areas.at(0);
    for (const Area& area : areas) bounds = {glm::min(bounds.Min, area.Min), glm::max(bounds.Max, area.Max)};
    return bounds;
}

/// An obstacle that is thinner than a cell could slip between the middles of two.
std::vector<Area> AtLeastACellThick(std::vector<Area> areas) {
    // With middles at 0.125 and 0.375, a wall from 0.2 to 0.3 covers neither; widened to 0.2525 it
    // reaches from 0.12375 to 0.37625 and covers both.
    for (Area& area : areas) area = Area::Around(area.Center(), glm::max(area.Size(), Vec2(CellSize * 1.01f)));
    return areas;
}

/// The floor is flat, so the cells are filled in directly instead of being rasterised from triangles.
void FillCells(rcContext& context, const NavMesh& plan, rcHeightfield& field) {
    const Area bounds = BoundsOf(plan.Floors).Grown(1);
    const std::vector<Area> obstacles = AtLeastACellThick(plan.Obstacles);
    const Vec2i cells(bounds.Size() / CellSize);
    // Starts one cell height below zero, so that the top of a span one cell high lies at -0.01 +
    // 0.01 = 0, the floor.
    const Vec3 low(bounds.Min.x, -CellHeight, bounds.Min.y);
    const Vec3 high(bounds.Max.x, 1, bounds.Max.y);
    Require(rcCreateHeightfield(&context, field, cells.x, cells.y, &low.x, &high.x, CellSize, CellHeight));
    for (int z = 0; z < cells.y; ++z) {
        for (int x = 0; x < cells.x; ++x) {
            const auto covers = [middle = bounds.Min + (Vec2(x, z) + 0.5f) * CellSize](const Area& area) {
                return area.Contains(middle);
            };
            if (std::ranges::none_of(plan.Floors, covers) || std::ranges::any_of(obstacles, covers)) continue;
            Require(rcAddSpan(&context, field, x, z, 0, 1, RC_WALKABLE_AREA, 1));
        }
    }
}

void BakePolygons(const NavMesh& plan, rcPolyMesh& polygons) {
    rcContext context(false);
    const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
    const auto open = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
    FillCells(context, plan, *field);
    Require(rcBuildCompactHeightfield(&context, 3, 1, *field, *open));
    // Clearance counts in whole cells: 0.5 gives 2, while 0.3 gives 1 and so keeps only 0.25 away.
    Require(rcErodeWalkableArea(&context, RoundToInt(plan.Clearance / CellSize), *open));
    Require(rcBuildDistanceField(&context, *open));
    // Pockets behind furniture are dropped, so that no destination can lie in one.
    constexpr int SmallestIsland = 200;
    // Sizes are in cells, so the smallest island is 200 * 0.0625 = 12.5 square units. The regions
    // grow from the distance field, which has to be built first.
    Require(rcBuildRegions(&context, *open, 0, SmallestIsland, 400));
    Require(rcBuildContours(&context, *open, 0.9f, 24, *contours));
    Require(rcBuildPolyMesh(&context, *contours, CornersPerPolygon, polygons));
    // Recast leaves the flags at 0, and Detour's filter passes only polygons that share a flag
    // with it.
    std::fill_n(polygons.flags, polygons.npolys, 1);
}

void Load(dtNavMesh& mesh, const rcPolyMesh& polygons) {
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.walkableHeight = 2;
    tile.walkableClimb = 1;
    tile.cs = CellSize;
    tile.ch = CellHeight;
    std::copy_n(polygons.bmin, 3, tile.bmin);
    std::copy_n(polygons.bmax, 3, tile.bmax);
    tile.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size));
    // From here on the mesh owns `data` and frees it. The polygons were copied into it, so the
    // caller may let them go.
    Require(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
}

}  // namespace

NavMesh* NavMesh::Current() {
    return *current;
}

NavMesh::NavMesh() : _mesh(std::make_unique<dtNavMesh>()), _crowd(std::make_unique<dtCrowd>()) {}

// Defaulted here because the header only declares the Detour classes, and deleting them needs
// their definitions.
NavMesh::~NavMesh() = default;

void NavMesh::Created() {
    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    BakePolygons(*this, *polygons);
    Load(*_mesh, *polygons);
    Require(_crowd->init(MostAgents, 1, _mesh.get()));
    *current = this;
}

NavMesh::Place NavMesh::Locate(const Vec3& point) const {
    const Vec3 onFloor(point.x, 0, point.z);
    Place place{0, onFloor};
    // The search widens only while no polygon is found. If even the last box holds none, the
    // polygon stays 0 and the point stays where it was on the floor.
    for (const float reach : {1.f, 4.f, 1000.f}) {
        const Vec3 extent(reach, 1, reach);
        _crowd->getNavMeshQuery()->findNearestPoly(&onFloor.x, &extent.x, _crowd->getFilter(0), &place.Polygon,
                                                   &place.Point.x);
        if (place.Polygon != 0) break;
    }
    place.Point.y = 0;
    return place;
}

std::vector<Vec3> NavMesh::FindPath(const Vec3& from, const Vec3& to) const {
    const dtNavMeshQuery& query = *_crowd->getNavMeshQuery();
    const Place start = Locate(from);
    const Place end = Locate(to);
    std::array<dtPolyRef, LongestPath> polygons{};
    int count = 0;
    query.findPath(start.Polygon, end.Polygon, &start.Point.x, &end.Point.x, _crowd->getFilter(0), polygons.data(),
                   &count, LongestPath);
    std::vector<Vec3> corners(LongestPath);
    // `count` goes in as the number of polygons and comes out as the number of corners. Without a
    // start or end polygon it is 0, and the result is empty.
    query.findStraightPath(&start.Point.x, &end.Point.x, polygons.data(), count, &corners[0].x, nullptr, nullptr,
                           &count, LongestPath);
    corners.resize(count);
    return corners;
}

}  // namespace Engine
