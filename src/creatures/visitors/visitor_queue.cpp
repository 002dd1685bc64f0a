/*
 * Keeps a line of visitors. The frame update decides when one more is due, appending gives it an
 * index and a point to walk to, and removal moves up those behind it. An index in _queue is both
 * the place told to the visitor and, until the points run out, the index of its point.
 */
#include "creatures/visitors/visitor_queue.h"

#include <algorithm>

#include "creatures/visitors/visitor.h"
#include "engine/core/time.h"
#include "foundation/pool/pool.h"
#include "locations/location_logic.h"
#include "locations/rooms/room_component_holders.h"
#include "locations/rooms/room_logic.h"
#include "locations/rooms/room_model.h"

namespace Gameplay {

std::vector<Vec3> VisitorsQueuePointsBuilder::BuildQueuePoints() const {
    Vec3 point = PointsContainer->Children().at(0)->Position();
    std::vector<Vec3> points{point};
    for (const SceneObject* marker : PointsContainer->Children()) {
        // With markers at 0 and 5 and a spacing of 2 the points are 0, 2 and 4. The next leg
        // starts from 4, not from the marker, so the remainder of 1 is not lost at a bend.
        const Vec3 step = Normalized(marker->Position() - point) * DistanceBetweenVisitors;
        while (DistanceBetweenVisitors < Distance(point, marker->Position())) points.push_back(point += step);
    }
    return points;
}

Visitor& VisitorSpawner::SpawnVisitor(const Vec3& position) const {
    return *Ref(Pool::Instance().Get(VisitorPrefab, position).Get<Visitor>());
}

void VisitorQueue::Created() {
    _location = LocationLogic::Above(Object());
}

void VisitorQueue::Frame() {
    if (!IsSpawnEnable || !IsSpawnDue()) return;
    if (QueueLenght() < MaxQueue) Append(Spawner.SpawnVisitor());
    // The timer restarts even when the line is full, so time spent full does not build up.
    _timeLastSpawn = Time::Now();
}

bool VisitorQueue::IsSpawnDue() const {
    const double waited = Time::Now() - _timeLastSpawn;
    if (waited < MinSpawnDelay) return false;
    // With 2 free places and 1 visitor waiting, MinSpawnDelay is enough; with 2 waiting, the delay
    // is 5 * 2 = 10. An empty line needs no more than the minimum.
    return FreePlaces() > QueueLenght() || waited >= DefaultSpawnDelay * float(QueueLenght());
}

int VisitorQueue::FreePlaces() const {
    if (!_location) return 0;
    int places = 0;
    for (const auto& room : _location->Rooms()) {
        if (room->RoomModel->IsBought()) places += room->BaseRoomLogic->VisitorsLeft();
    }
    return places;
}

void VisitorQueue::RemoveVisitor(Visitor& visitor) {
    const auto place = std::find(_queue.begin(), _queue.end(), &visitor);
    if (place == _queue.end()) return;
    const int index = int(place - _queue.begin());
    _queue.erase(place);
    visitor.SetPlaceInQueue(nullptr, Visitor::NotQueued);
    // After the erase this index belongs to the visitor that stood behind, the first that has to
    // move.
    if (IsActiveAndEnabled()) StartRoutine(StepForward(index));
}

Visitor& VisitorQueue::SpawnVisitorForTutor(const Vec3& position) {
    Visitor& visitor = Spawner.SpawnVisitor(position);
    Append(visitor);
    return visitor;
}

void VisitorQueue::DebugRemoveVisitor() {
    if (IndexForRemove >= 0 && IndexForRemove < QueueLenght()) _queue[IndexForRemove]->Release();
}

void VisitorQueue::Append(Visitor& visitor) {
    _queue.emplace_back(visitor);
    SendToPlace(QueueLenght() - 1);
}

void VisitorQueue::SendToPlace(int index) {
    if (_queuePoints.empty()) _queuePoints = PointsBuilder.BuildQueuePoints();
    _queue[index]->SetPlaceInQueue(this, index);
    // Visitors beyond the last point share it.
    _queue[index]->MoveTo(_queuePoints[std::min<std::size_t>(index, _queuePoints.size() - 1)]);
}

Routine VisitorQueue::StepForward(int firstIndex) {
    // The length is read again after each wait, as the line may change meanwhile.
    for (int index = firstIndex; index < QueueLenght(); ++index) {
        SendToPlace(index);
        co_await Seconds(UpdateQueueDelay);
    }
}

}  // namespace Gameplay
