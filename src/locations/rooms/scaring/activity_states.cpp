/*
 * Runs the mishaps that interrupt a scaring room: a broken exhibit, a fainting visitor, an actor
 * who oversleeps and a puddle. Apart from the sleeping actor, each takes the room's visitors,
 * keeps one as the culprit and sends the others off. It then follows the culprit through callbacks
 * and hands the room back to the picking state. Pointers, darkness and the television picture can
 * outlast the state, since the events that clear them may come after the room has moved on.
 */
#include "locations/rooms/scaring/activity_states.h"

#include "creatures/actors/actor.h"
#include "creatures/visitors/visitor.h"
#include "foundation/helpers/list_extensions.h"
#include "locations/activities/activity_camera_tv.h"
#include "locations/camera/camera_show_target.h"
#include "locations/rooms/exhibits/exhibits_holder.h"
#include "locations/rooms/money_stuck.h"
#include "locations/rooms/puddle.h"
#include "locations/rooms/room_logic.h"
#include "locations/rooms/room_props.h"
#include "locations/rooms/scaring/scaring_room_ai.h"

namespace Gameplay {

void RoomActivityState::Init(ScaringRoomAI& target, Utils::StateMachine<ScaringRoomAI>& stateMachine) {
    State::Init(target, stateMachine);
    // Each activity enters itself in the AI's list, so it has to be initialised to be found there.
    target.ActivityStates.emplace_back(this);
}

// Needs at least one visitor, as `at(0)` throws on an empty group. Of three visitors, the first
// becomes the culprit, and the other two are dismissed with their money.
void RoomActivityState::SingleOutCulprit() {
    const std::vector<Ref<Visitor>> group = Target->TakeVisitors();
    _culprit = group.at(0);
    for (std::size_t i = 1; i < group.size(); ++i) {
        Target->Dismiss(*group[i], Target->Logic().MoneyForDrop(), DelayDropMoney, Farewell::Content);
    }
}

void RoomActivityState::ShowToPlayer(SceneObject& place, float showTime) {
    CameraShowTarget::Instance()->AddTargetForShow(place, showTime);
    ActivityCameraTV::Instance()->ShowPointOnTV(place);
}

void RoomActivityState::PlacePointer(SceneObject& place) {
    _pointer = Target->PointerPrefab.Instantiate(&place);
}

void RoomActivityState::RemovePointer() {
    // The pointer is empty if none was ever placed, as when an exhibit is fixed before its culprit
    // gets up.
    if (_pointer) _pointer->Destroy();
}

void RoomActivityState::HideTvAndPointer() {
    ActivityCameraTV::Instance()->HideTV();
    RemovePointer();
}

void RoomActivityState::PayForVisit() {
    _culprit->DropMoney(Target->Logic().MoneyForDrop(), DelayDropMoney, *Target->Room().MoneyStuck);
}

void RoomActivityState::AfterMoment(Action<> action) {
    Target->After(RealSeconds(0.5), {_culprit->Visit(), std::move(action)});
}

void RoomActivityState::BackToPicking() {
    StateMachine->ChangeState(Target->StatePickingVisitors);
}

std::vector<Ref<ExhibitLogic>> RoomStateFixing::Breakables() const {
    const Visitor* first = Target->VisitorsCount() > 0 ? Target->VisitorsInRoom().front().Get() : nullptr;
    // Leaves out the exhibit that the first visitor is viewing. In an empty room `first` is null,
    // which equals the visitor of an unoccupied exhibit, so those are left out too.
    return Target->Room().ExhibitsHolder->BoughtWhere(
        [first](const ExhibitLogic& exhibit) { return exhibit.IsBreakable && exhibit.Visitor() != first; });
}

bool RoomStateFixing::IsAvailable() const {
    return !Breakables().empty();
}

void RoomStateFixing::Enter() {
    State::Enter();
    // Chosen before SingleOutCulprit takes the visitors, because Breakables reads the room's list
    // of them. IsAvailable must have held, or there is nothing to choose from.
    _brokeExhibit = GetRandomElement(Breakables());
    _brokeExhibit->OnFixExhibitEvent.Add(this, &RoomStateFixing::OnFixed);
    SingleOutCulprit();
    CameraShowTarget::Instance()->AddTargetForShow(_culprit->Object(), ShowBreakTime);
    // By the time that the television comes on, the culprit may be out in the hall.
    ActivityCameraTV::Instance()->ShowPointOnTV(*_brokeExhibit->MovePoint);
    _culprit->SetSpeedModifier(_culprit->ScaryRunSpeedModifier);
    _culprit->SetAnimationPreset(VisitorPreset::ScaryRun);
    const SceneObject& point = *_brokeExhibit->MovePoint;
    _culprit->MoveTo(point.Position(), point.Rotation(), BaseMovement::DefaultDistance,
                     {this, &RoomStateFixing::Crash});
}

void RoomStateFixing::Crash() {
    _brokeExhibit->Break();
    _culprit->SetAnimationPreset(VisitorPreset::Default);
    // The state now waits for the culprit to get up; the repair is followed separately through
    // OnFixed.
    _culprit->OnStandUpEvent.Add(this, &RoomStateFixing::OnCulpritStandUp);
}

void RoomStateFixing::OnCulpritStandUp() {
    _culprit->OnStandUpEvent.RemoveAllOf(*this);
    PayForVisit();
    _culprit->SetSpeedModifier(_culprit->RunSpeedModifier);
    AfterMoment({_culprit, &Visitor::Leave});
    BackToPicking();
    // The exhibit may have been repaired while the culprit was still down. OnFixed has then
    // already run, and nothing would remove a pointer placed now.
    if (!_brokeExhibit->IsFixed()) PlacePointer(*_brokeExhibit->TargetArrowPoint);
}

void RoomStateFixing::OnFixed() {
    _brokeExhibit->OnFixExhibitEvent.RemoveAllOf(*this);
    HideTvAndPointer();
}

void RoomStateFainting::Enter() {
    State::Enter();
    SingleOutCulprit();
    ShowToPlayer(_culprit->Object(), ShowFaintingDelay);
    PlacePointer(_culprit->Object());
    // It may still be on its way to an exhibit, or fleeing from one.
    _culprit->StopMove();
    _culprit->Faint();
    _culprit->OnStandUpEvent.Add(this, &RoomStateFainting::OnCulpritStandUp);
}

void RoomStateFainting::OnCulpritStandUp() {
    HideTvAndPointer();
    _culprit->OnStandUpEvent.RemoveAllOf(*this);
    // The lambda holds its own reference to the culprit, because the room goes back to picking
    // before the half second is over and a later Enter may replace the member.
    AfterMoment({this, [this, culprit = _culprit] {
                     Target->Dismiss(*culprit, Target->Logic().MoneyForDrop(), DelayDropMoney, Farewell::Content);
                 }});
    BackToPicking();
}

bool RoomStateSleepActor::IsAvailable() const {
    return !Target->Logic().IsSuperRoom && Target->Actors().NumBoughtActors() > 0;
}

// Takes no visitors and returns to picking at once. The darkness and the pointer stay until the
// actor wakes, when the handler removes itself and clears both.
void RoomStateSleepActor::Enter() {
    State::Enter();
    SetDark(true);
    Actor& actor = *Target->Actors().ActorsInf.front().Actor;
    actor.DeepFallAsleep();
    PlacePointer(actor.Object());
    actor.OnWakeUpEvent.Add(this, [this, &actor] {
        actor.OnWakeUpEvent.RemoveAllOf(*this);
        SetDark(false);
        RemovePointer();
    });
    BackToPicking();
}

void RoomStateSleepActor::SetDark(bool isDark) {
    if (RoomBlackout* blackout = Target->Room().RoomBlackout) blackout->Enable(isDark);
}

Puddle& RoomStatePee::Puddle() const {
    return *Target->Room().PeeHandler->Puddle;
}

// Reads the culprit, so SingleOutCulprit must have run. With a bought actor the puddle goes where
// the culprit stands; otherwise it goes to the MovePoint of a random exhibit, with the number of
// bought ones as the bound.
Vec3 RoomStatePee::ChoosePlace() const {
    if (Target->Actors().NumBoughtActors() > 0) return _culprit->Object().Position();
    const ExhibitsHolder& exhibits = *Target->Room().ExhibitsHolder;
    return exhibits.ExhibitLogics().at(Random().Range(0, exhibits.CountBoughtExhibits()))->MovePoint->Position();
}

void RoomStatePee::Enter() {
    constexpr float PuddleHeight = 0.01f;
    constexpr float ArriveDistance = 2;
    State::Enter();
    SingleOutCulprit();
    const Vec3 place = ChoosePlace();
    // Only x and z come from the place: (4, 1.2, 7) puts the puddle at (4, 0.01, 7), just above
    // height zero.
    SceneObject& puddle = Puddle().Object().SetPosition({place.x, PuddleHeight, place.z});
    ShowToPlayer(puddle, ShowPeePuddleTime);
    PlacePointer(puddle);
    _culprit->MoveTo(puddle.Position(), ArriveDistance, {this, &RoomStatePee::Wet});
}

// Starts two independent endings: the culprit pays and leaves when relieved, while the television
// and the pointer wait for the puddle to be cleaned up.
void RoomStatePee::Wet() {
    _culprit->PissYourself({this, &RoomStatePee::OnRelieved});
    Puddle().Spill();
    Puddle().OnCleanUpEvent.Add(this, [this] {
        Puddle().OnCleanUpEvent.RemoveAllOf(*this);
        HideTvAndPointer();
    });
}

void RoomStatePee::OnRelieved() {
    _culprit->SetAnimationPreset(VisitorPreset::Default);
    PayForVisit();
    AfterMoment({_culprit, &Visitor::Leave});
    _culprit->ShowSlightSmileEmoji(1.5f);
    BackToPicking();
}

}  // namespace Gameplay
