/*
 * Moves objects by way of a Detour crowd, which does the walking while the objects copy its
 * results. In a frame the agents first hand over their settings and new requests, then the crowd
 * takes one step for them together, and then they read back place and velocity. An agent joins the
 * crowd again when the mesh changes or something else has moved its object.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>

#include <recastnavigation/DetourCrowd.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float TurnRate = 12;
/// Over the last stretch the agent leaves its rotation to whoever turns it on arrival.
constexpr float FreeTurnDistance = 1;
/// An agent that gets no further than this in that time ignores the others for as long again.
constexpr float JamDistance = 0.25f;
constexpr float JamSeconds = 0.75f;

Vec3 OnFloor(const float* point) {
    return {point[0], 0, point[2]};
}

}  // namespace

void NavAgent::UpdateAll() {
    NavMesh* mesh = NavMesh::Current();
    if (!mesh || Time::Delta() <= 0) return;
    ForEach([mesh](NavAgent& agent) { agent.Steer(*mesh); });
    mesh->_crowd->update(Time::Delta(), nullptr);
    ForEach([](NavAgent& agent) { agent.Follow(); });
}

void NavAgent::Disabled() {
    Listed::Disabled();
    ResetPath();
    Leave();
}

void NavAgent::SetDestination(const Vec3& point) {
    // Repeating the same point on the way there costs no new search; after arrival it starts a new
    // trip.
    if (_hasPath && point == _destination) return;
    _destination = point;
    _hasPath = _needsRequest = true;
}

void NavAgent::ResetPath() {
    _hasPath = _needsRequest = _isPushingThrough = false;
    _velocity = Vec3(0);
    if (!_mesh) return;
    _mesh->_crowd->resetMoveTarget(_index);
    // Without this the crowd would brake the walker gradually instead of stopping it at once.
    std::fill_n(Walker().vel, 3, 0.f);
}

dtCrowdAgent& NavAgent::Walker() const {
    return *_mesh->_crowd->getEditableAgent(_index);
}

void NavAgent::Join(NavMesh& mesh) {
    Leave();
    dtCrowdAgentParams parameters{};
    parameters.radius = Radius;
    parameters.height = 2;
    parameters.pathOptimizationRange = 12;
    parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    const Vec3 start = mesh.Nearest(Object().Position());
    _index = mesh._crowd->addAgent(&start.x, &parameters);
    // A full crowd returns a negative index; `_mesh` then stays null, and the next `Steer` tries
    // again.
    if (_index >= 0) _mesh = mesh;
    _needsRequest = _hasPath;
}

void NavAgent::Leave() {
    if (_mesh) std::exchange(_mesh, nullptr)->_crowd->removeAgent(_index);
}

void NavAgent::Steer(NavMesh& mesh) {
    if (_mesh != &mesh || Object().Position() != _placedAt) Join(mesh);
    if (!_mesh) return;
    dtCrowdAgentParams& parameters = Walker().params;
    parameters.maxSpeed = Speed;
    parameters.maxAcceleration = Acceleration;
    // At 0 the crowd finds no neighbours for this agent, so they no longer hold it up.
    parameters.collisionQueryRange = _isPushingThrough ? 0 : 4 * Radius;
    if (!std::exchange(_needsRequest, false)) return;
    const NavMesh::Place goal = mesh.Locate(_destination);
    _goal = goal.Point;
    mesh._crowd->requestMoveTarget(_index, goal.Polygon, &goal.Point.x);
}

void NavAgent::Follow() {
    if (!_mesh) return;
    // Read back from the object, so that the exact comparison in `Steer` notices only moves made
    // by others.
    _placedAt = Object().SetPosition(OnFloor(Walker().npos)).Position();
    if (!_hasPath) return;
    _velocity = OnFloor(Walker().vel);
    const float distanceLeft = Distance(_placedAt, _goal);
    // A goal within the next step counts as reached: at speed 3.5 and a frame of 0.02 s the limit
    // is 0.1 + 0.07 = 0.17.
    if (distanceLeft <= StoppingDistance + Length(_velocity) * Time::Delta()) return ResetPath();
    if (distanceLeft > FreeTurnDistance && SquaredLength(_velocity) > 0.01f) {
        Object().SetRotation(Lerp(Object().Rotation(), LookRotation(_velocity), TurnRate * Time::Delta()));
    }
    WatchForJam();
}

void NavAgent::WatchForJam() {
    _jamTime += Time::Delta();
    if (_jamTime < JamSeconds) return;
    _jamTime = 0;
    // Measured from the place at the last check, so less than 0.25 units in 0.75 s, a third of a
    // unit a second, is a jam.
    _isPushingThrough = Distance(std::exchange(_jamPosition, _placedAt), _placedAt) < JamDistance;
    // The crowd's quick search may have settled for part of the way.
    _needsRequest = _isPushingThrough;
}

}  // namespace Engine
