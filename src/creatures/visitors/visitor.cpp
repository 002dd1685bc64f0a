/*
 * Runs a pooled visitor through one visit after another. A restart resets its looks, speed and
 * take bar; a release ends the visit's callbacks, takes it out of line and stack, and drops what
 * it carries. In between, its callers steer it with walks, presets and emojis, which it passes on
 * to its components. While it has a place in line, a carrier's requests fill the take bar, and a
 * full bar frees it to be carried. Payment runs on the money pile, so a release does not cut it
 * short.
 */
#include "creatures/visitors/visitor.h"

#include "creatures/visitors/eye_switcher.h"
#include "creatures/visitors/visitor_faint.h"
#include "creatures/visitors/visitor_queue.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/rendering/camera.h"
#include "engine/scene/scenes.h"
#include "foundation/helpers/extensions.h"
#include "foundation/helpers/helper.h"
#include "foundation/pool/pool.h"
#include "locations/location_logic.h"
#include "locations/rooms/money_stuck.h"
#include "locations/rooms/shooting/gun.h"
#include "ui/bars/progress_bars.h"
#include "ui/widgets/emoji_bubble.h"

namespace Gameplay {
namespace {

constexpr float ReliefSeconds = 1.5f;
constexpr float WakeUpSeconds = 0.5f;
constexpr float ShootingJitter = 0.25f;

/// Runs on the pile, which outlasts the visit. Once the visitor has gone, the rest comes from where it was last seen.
Routine PayInto(Ref<MoneyStuck> pile, Ref<Visitor> visitor, int count, float delay) {
    const Lifetime visit = visitor->Visit()->Life();
    // Copied up front, because the visitor may be gone when the loop needs them.
    const Template banknote = visitor->MoneyPrefab;
    const float interval = visitor->DelaySpawnMoney;
    Vec3 origin = visitor->MoneySpawnPoint->Position();
    co_await Seconds(delay);
    for (int paid = 0; paid < count; ++paid) {
        // The reference alone is not enough: the same pooled object may already be on its next
        // visit, somewhere else.
        if (visitor && visit.IsAlive()) origin = visitor->MoneySpawnPoint->Position();
        const Ref<SceneObject> note = Pool::Instance().Get(banknote, origin);
        co_await Seconds(interval);
        pile->AddBanknote(*note);
    }
}

}  // namespace

Visitor* Visitor::TakeFrom(StackInventory& stack) {
    const StackItem* item = stack.TryGetStackItem(StackItemId::Visitor);
    return item ? item->Object().Get<Visitor>() : nullptr;
}

void Visitor::Created() {
    PoolItem->OnRestart.Add(this, &Visitor::BeginVisit);
    PoolItem->OnRelease.Add(this, &Visitor::EndVisit);
    AnimationEventsHolder->OnStandUpEvent.Add(this, [this] { OnStandUpEvent(*this); });
    Fainter->OnStandUpEvent.Add(this, &Visitor::WakeUp);
    // The same reset as on a restart, so a new visitor begins in the same state as a reused one.
    BeginVisit();
}

void Visitor::BeginVisit() {
    _isTakeBarShown = false;
    _takeProgress = 0;
    _timeLastTryTake = -1;
    ProgressBar->SetActive(false, true, true);
    SetWaitingBubbleActive(false);
    SetFixingBubbleActive(false);
    HideEmojiBubble();
    EnableDefaultEyes();
    SetAnimationPreset(VisitorPreset::Default);
    AnimationHandler->SetSpineGoBackActive(false);
    SetSpeedModifier(1);
    // Without a point this lands at once, which turns movement back on for a visitor that was last
    // released while carried.
    PlaceFromArms(nullptr);
    // Bound to the visit, so handlers from earlier visits do not pile up on the location.
    if (auto* location = LocationLogic()) location->OnLocationDestroy.Add(Visit(), [this] { Release(); });
}

void Visitor::EndVisit() {
    // Comes first, so that callbacks of this visit cannot run while the steps below take it apart.
    _visit.Renew();
    OnStandUpEvent.Clear();
    OnFaintEvent.Clear();
    // The line is told while `_queue` still points to it; only then is the place cleared.
    if (_queue) _queue->RemoveVisitor(*this);
    SetPlaceInQueue(nullptr, NotQueued);
    AnimationHandler->StackItem->LeaveStack();
    StopMove();
    DropBelongings();
}

// Both loops end because each pass empties a place in `Inv`: a present is destroyed at once, and a
// passenger leaves the stack in its own `EndVisit`, where it drops its belongings in turn.
void Visitor::DropBelongings() {
    while (const StackItem* present = Inv->TryGetStackItem(StackItemId::Present)) present->Object().DestroyImmediate();
    while (Visitor* passenger = TakeFrom(*Inv)) passenger->Release();
    DestroyChildren(*MaskPoint, true);
}

void Visitor::Release() {
    PoolItem->Release();
}

// Searches the scenes again only when the remembered location is gone or inactive, since a pooled
// visitor can outlast it.
LocationLogic* Visitor::LocationLogic() {
    if (!_location || !_location->IsActiveAndEnabled())
        _location =
            TheOnly(Scenes::FindAll<Gameplay::LocationLogic>(), "Location not found!", "Locations is more then one!");
    return _location;
}

SceneObject& Visitor::EndPoint() {
    return *Ref(LocationLogic())->VisitorEndPoint;
}

bool Visitor::IsOnCameraView() const {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec3 seen = camera->WorldToViewport(Object().Position());
    // The view spans 0 to 1 both ways, and z is the distance in front of the camera. A point at
    // (0.5, 0.5, -3) lies behind it and does not count. Only the visitor's origin is tested, not
    // its whole body.
    return seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 && seen.z > 0;
}

void Visitor::MoveTo(const Vec3& point, float arriveDistance, Action<> onArrive) {
    Movement->MoveTo(point, arriveDistance, std::move(onArrive));
}

void Visitor::MoveTo(const Vec3& point, const Quat& endRotation, float arriveDistance, Action<> onArrive) {
    Movement->MoveTo(point, endRotation, arriveDistance, std::move(onArrive));
}

void Visitor::FollowAt(SceneObject& target, float arriveDistance, Action<> onArrive) {
    Movement->FollowAt(target, arriveDistance, std::move(onArrive));
}

void Visitor::Leave() {
    if (!PoolItem->IsIdle()) MoveTo(EndPoint().Position(), BaseMovement::DefaultDistance, {this, &Visitor::Release});
}

void Visitor::SetPlaceInQueue(VisitorQueue* queue, int index) {
    _queue = queue;
    _indexInQueue = index;
}

void Visitor::Frame() {
    if (_indexInQueue == NotQueued) return SetTakeBarShown(false);
    const float step = Time::FixedDelta() / BarSpeed;
    // The bar drains as fast as it fills. With a physics step of 0.02 and a `BarSpeed` of 1, it
    // moves 0.02 a frame and is full after about 50 frames of steady requests.
    _takeProgress = Clamp01(_takeProgress + (IsRecent(_timeLastTryTake) ? step : -step));
    SetTakeBarShown(_takeProgress > 0);
    ProgressBar->SetProgress(_takeProgress);
}

void Visitor::SetTakeBarShown(bool isShown) {
    // Called in every frame, so only a change is passed on to the widget.
    if (std::exchange(_isTakeBarShown, isShown) != isShown) ProgressBar->SetActive(isShown, true, false);
}

bool Visitor::TryGoOnHero() {
    if (_indexInQueue == NotQueued) return false;
    // Noted even when the answer is no, because `Frame` fills the bar from these requests.
    _timeLastTryTake = Time::Now();
    if (_takeProgress < 1) return false;
    // Emptied here, because `Frame` no longer drains the bar of a visitor without a place in line.
    _takeProgress = 0;
    ProgressBar->SetProgress(0);
    SetTakeBarShown(false);
    _queue->RemoveVisitor(*this);
    StopMove();
    return true;
}

StackItem& Visitor::GetOnArms() {
    StopMove();
    return AnimationHandler->GetOnArms();
}

void Visitor::PlaceFromArms(SceneObject* point, Action<> onPlaced) {
    AnimationHandler->PlaceFromArms(point, std::move(onPlaced));
}

void Visitor::GetOffAndLeave(SceneObject& point) {
    // The walk must wait for the landing, which turns movement back on.
    PlaceFromArms(&point, {this, &Visitor::Leave});
}

void Visitor::ShowFrightEmoji(float delay) {
    EnableFrightEyes();
    EmojiBubble->SetActiveRandomFrightEmoji(delay);
}

void Visitor::ShowSlightSmileEmoji(float delay) {
    EnableJoyEyes();
    EmojiBubble->SetActiveRandomSlightSmileEmoji(delay);
}

void Visitor::ShowDelightEmoji(float delay) {
    EnableJoyEyes();
    EmojiBubble->SetActiveRandomDelightEmoji(delay);
}

void Visitor::ShowSickEmojiBubble(float delay) {
    EmojiBubble->SetActiveRandomSickEmoji(delay);
}

void Visitor::ShowEmbarrassedEmojiBubble(float delay) {
    EmojiBubble->SetActiveRandomEmbarrassedEmoji(delay);
}

void Visitor::HideEmojiBubble(float delay) {
    EmojiBubble->SetActive(false, delay);
}

void Visitor::EnableJoyEyes() {
    EyeSwitcher->EnableJoyEyes();
}

void Visitor::EnableFrightEyes() {
    EyeSwitcher->EnableFrightEyes();
}

void Visitor::EnableDefaultEyes() {
    EyeSwitcher->EnableDefaultEyes();
}

void Visitor::DropMoney(int count, float delay, MoneyStuck& pile) {
    // Raised once for each payment, whatever the count, and before the first banknote appears.
    OnQuestValueAdded->Raise(typeid(Visitor));
    pile.StartRoutine(PayInto(pile, this, count, delay));
}

void Visitor::PissYourself(Action<> onRelieved) {
    ShowEmbarrassedEmojiBubble();
    SetAnimationPreset(VisitorPreset::Urinate);
    After(Seconds(ReliefSeconds), std::move(onRelieved));
}

void Visitor::Faint() {
    SetAnimationPreset(VisitorPreset::Faint);
    Fainter->Fainting();
    OnFaintEvent(*this);
}

void Visitor::WakeUp() {
    // Bound to the visit: a visitor released during this pause must not have the preset of its
    // next visit overwritten.
    After(RealSeconds(WakeUpSeconds), {Visit(), [this] { SetAnimationPreset(VisitorPreset::Default); }});
}

void Visitor::StartShooting(Gun& gun) {
    SetAnimationPreset(VisitorPreset::Shooting);
    // Replaces a loop that is still running, so a second call does not double the shots.
    RestartRoutine(_shooting, KeepShooting(gun));
}

Routine Visitor::KeepShooting(Ref<Gun> gun) {
    while (true) {
        // A `ShootingDelay` of 2 gives pauses from 1.75 to 2.25 seconds. The first shot waits too.
        const float pause = Random().Range(ShootingDelay - ShootingJitter, ShootingDelay + ShootingJitter);
        co_await Seconds(pause);
        gun->Shoot();
    }
}

}  // namespace Gameplay
