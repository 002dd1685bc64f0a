/*
 * Takes an actor from hidden, while its room is unbought, through caged to bought. Created either
 * runs OnRoomBuy directly or waits for the room's event, and OnRoomBuy in turn either frees a
 * bought actor or cages it and watches its data. Both routes to ownership end in BuyActor. Deep
 * sleep is a flag laid over ordinary sleep: while it is up, WakeUp does nothing, and the Sleeper's
 * wake event takes it down through EndDeepSleep.
 */
#include "creatures/actors/actor.h"

#include "creatures/actors/actor_sleeper.h"
#include "creatures/actors/cage_lock.h"
#include "economy/rating/rating_level_system.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/tweens/tweens.h"
#include "foundation/data/placements_data.h"
#include "foundation/helpers/extensions.h"
#include "locations/activities/activity_camera_tv.h"
#include "locations/camera/camera_show_target.h"
#include "locations/location_loader.h"
#include "locations/rooms/room_component_holders.h"
#include "locations/rooms/room_model.h"
#include "services/analytics/my_analytics_manager.h"

namespace Gameplay {
namespace {

constexpr float CameraShowSeconds = 3;
constexpr int NormalQueue = 100;
constexpr int CagedQueue = 2100;

}  // namespace

void Actor::Created() {
    Sleeper->OnWakeUpEvent.Add(this, &Actor::EndDeepSleep);
    const BaseRoomComponentHolder* room = RoomComponentsHolder();
    if (!room) return;
    if (room->RoomModel->IsBought()) return OnRoomBuy();
    Object().SetActive(false);
    Cage->EnableOnlyMesh();
    room->RoomModel->OnOpenRoom.Add(this, &Actor::OnRoomBuy);
}

// The search result is kept in _room, which OnBuyChange reads directly. That works because Created
// calls this before it subscribes to anything that can lead to a purchase.
BaseRoomComponentHolder* Actor::RoomComponentsHolder() {
    if (_room) return _room;
    const auto rooms = Object().GetAllInParents<BaseRoomComponentHolder>();
    if (rooms.size() > 1) {
        for (const auto& room : rooms) Log::Error(room->Object().Name);
    }
    return _room = TheOnly(rooms, "RoomComponentsHolder not found!", "RoomComponentsHolder is more then one!");
}

bool Actor::IsBought() const {
    const BaseData* data = ActorId.Data();
    return data && data->CountsAsBought();
}

void Actor::OnRoomBuy() {
    Object().SetActive(true);
    if (IsBought()) return BuyActor(true);
    StartRoutine(ChangeMaterialAfter(1, false));
    Cage->Close();
    if (BaseData* data = ActorId.Data())
        data->IsBought.Subscribe(this, [this](bool isBought, bool) { OnBuyChange(isBought); });
}

void Actor::OnBuyChange(bool isBought) {
    // A change back to false is ignored, so nothing here returns a bought actor to its cage.
    if (!isBought) return;
    MyAnalyticsManager::ActorBought(LocationLoader::CurrentLocation(), _room->RoomModel->RoomDef().ID,
                                    _room->RoomModel->CountBoughtActors());
    CameraShowTarget::Instance()->AddTargetForShow(Object(), CameraShowSeconds);
    RatingLevelSystem::Instance()->AddHorrorPoints(1);
    BuyActor(false);
}

// OnBuyEvent comes last, once the cage has been told to open. Unless immediate, the model is still
// growing at that point, for TimeScaleUp seconds.
void Actor::BuyActor(bool immediate) {
    Cage->Open(immediate);
    if (immediate) {
        Model->SetLocalScale(BuyedScale);
    } else {
        Tweens::Scale(*Model, BuyedScale, TimeScaleUp);
    }
    ChangeMaterial(true);
    // Once more, in case the caged queue was still on its way.
    StartRoutine(ChangeMaterialAfter(3, true));
    OnBuyEvent(*this);
}

void Actor::ChangeMaterial(bool isNormal) {
    for (const auto& renderer : HiddenRenderers) renderer->Look.RenderQueue = isNormal ? NormalQueue : CagedQueue;
}

// Bought in the same frame as its room, an actor gets the caged queue one frame later from
// OnRoomBuy's routine and the normal one back after three from BuyActor's.
Routine Actor::ChangeMaterialAfter(int frames, bool isNormal) {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    ChangeMaterial(isNormal);
}

void Actor::MoveTo(const Vec3& point, float arriveDistance, Action<> onArrive) {
    WakeUp();
    Movement->MoveTo(point, arriveDistance, std::move(onArrive));
}

void Actor::MoveTo(const Vec3& point, const Quat& endRotation, float arriveDistance, Action<> onArrive) {
    WakeUp();
    Movement->MoveTo(point, endRotation, arriveDistance, std::move(onArrive));
}

void Actor::SetMove() {
    SetBool("Moving", true);
    Movement->SetSpeedModifier(RunMoveSpeedModifier);
}

void Actor::Idle() {
    SetBool("Moving", false);
}

void Actor::ScreamVisitors(Action<> onScream, Action<> onFinish) {
    SetBool("Scare", true);
    RestartRoutine(_scream, Scream(std::move(onScream), std::move(onFinish)));
}

Routine Actor::Scream(Action<> onScream, Action<> onFinish) {
    co_await Seconds(DelayBeforeScare);
    if (Particle) Particle->SetActive(true);
    if (ParticleSystem) ParticleSystem->Play();
    onScream();
    co_await Seconds(TimeStayInScares);
    onFinish();
}

void Actor::SetScaleUp() {
    // A tween left running would fight the new one over the same scale.
    _scaling.Kill();
    _scaling = Tweens::NewSequence(*ScaleTarget)
                   .Append(Tweens::Scale(*ScaleTarget, DefaultScale, DelayScale))
                   .Append(Tweens::Scale(*ScaleTarget, MaxScale, DurationScale));
}

void Actor::SetDefaultScale() {
    _scaling.Kill();
    _scaling = Tweens::Scale(*ScaleTarget, DefaultScale, DurationScale);
}

void Actor::FallAsleep() {
    for (const auto& animator : Animators) animator->SetTrigger("Sleep");
    SetBool("Moving", false);
    SetBool("Sleeping", true);
    OnFallAsleepEvent();
}

// Does not check that the actor was asleep, so outside deep sleep each MoveTo raises OnWakeUpEvent
// and listeners must bear repeats.
void Actor::WakeUp() {
    if (_isDeepSleeping) return;
    SetBool("Sleeping", false);
    OnWakeUpEvent();
}

void Actor::DeepFallAsleep() {
    FallAsleep();
    // Set before the Sleeper starts, because EndDeepSleep ignores a wake event that finds the flag
    // down.
    _isDeepSleeping = true;
    Sleeper->FallAsleep();
    CameraShowTarget::Instance()->AddTargetForShow(Object(), CameraShowSeconds);
    ActivityCameraTV::Instance()->ShowPointOnTV(Object());
}

void Actor::EndDeepSleep() {
    // The flag has to fall before WakeUp, which returns early while it is up. A repeated wake
    // event stops here.
    if (!std::exchange(_isDeepSleeping, false)) return;
    ActivityCameraTV::Instance()->HideTV();
    WakeUp();
}

void Actor::SetBool(std::string_view name, bool value) {
    for (const auto& animator : Animators) animator->SetBool(name, value);
}

}  // namespace Gameplay
