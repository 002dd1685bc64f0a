/*
 * Runs a scaring room's cycle: gather a group, send it among the exhibits, then let actors scream,
 * start a mishap or send the group home. Time drives the frightening state, while the actor state
 * moves on through callbacks: walk out, scream, walk back, idle. Both can hand over to a mishap
 * state, and picking stays on hold while a mess remains. The states share data through Target,
 * whose RoomActivityController must be set even where mishaps are disabled.
 */
#include "locations/rooms/scaring/scaring_room_states.h"

#include <algorithm>

#include "creatures/actors/actor.h"
#include "creatures/visitors/visitor.h"
#include "engine/core/time.h"
#include "foundation/helpers/list_extensions.h"
#include "locations/activities/room_activity_controller.h"
#include "locations/rooms/exhibits/exhibits_holder.h"
#include "locations/rooms/money_stuck.h"
#include "locations/rooms/puddle.h"
#include "locations/rooms/room_logic.h"
#include "locations/rooms/scaring/scaring_room_ai.h"

namespace Gameplay {
namespace {

// Sends the follower running after the leader, onto whose stack it jumps once close enough. The
// leader's visit owns the callback, as the room has moved on to another state by then.
void ChaseIntoArms(Visitor& follower, Visitor& leader) {
    const auto jump = [&follower, &leader] {
        follower.SetAnimationPreset(VisitorPreset::Default);
        leader.Inv->TryTakeStackItem(follower.GetOnArms());
        leader.SetAnimationPreset(VisitorPreset::SpineGoBack);
    };
    follower.SetSpeedModifier(follower.SuperRunSpeedModifier);
    follower.FollowAt(leader.Object(), follower.VisitorJumpDistance, {leader.Visit(), jump});
}

void LeadOut(const std::vector<Ref<Visitor>>& chain) {
    // The list is captured by value because SuperScare's own is gone when the leader arrives.
    // Releasing the whole chain includes a follower that has not caught up.
    const auto releaseAll = [chain] {
        for (const auto& visitor : chain) visitor->Release();
    };
    Visitor& leader = *chain.front();
    leader.ShowDelightEmoji(2);
    leader.SetSpeedModifier(leader.RunSpeedModifier);
    leader.MoveTo(leader.EndPoint().Position(), BaseMovement::DefaultDistance, {leader.Visit(), releaseAll});
}

}  // namespace

void RoomStatePickingVisitors::LogicUpdate() {
    // The hold is checked first, since EndActivity would otherwise close a mishap whose mess is
    // still there.
    if (IsHeldByMishap()) return;
    RoomActivityController& mishaps = *Target->RoomActivityController;
    if (mishaps.IsActivityScaringRoom == Target) mishaps.EndActivity();
    PickingState::LogicUpdate();
}

bool RoomStatePickingVisitors::IsHeldByMishap() {
    const ScaringRoomComponentsHolder& room = Target->Room();
    if (room.PeeHandler && room.PeeHandler->Puddle->IsActive()) {
        ShowSickEmoji();
        return true;
    }
    return room.ExhibitsHolder->NumUnFixed() > 0 || Target->Actors().IsAnyDeepSleeping();
}

void RoomStatePickingVisitors::ShowSickEmoji() {
    if (_sickEmojiShowing.IsRunning() || Target->VisitorsCount() == 0) return;
    GetRandomElement(Target->VisitorsInRoom())->ShowSickEmojiBubble();
    // The empty delayed action is only a cooldown: while it runs, the check above returns early.
    _sickEmojiShowing = Target->After(RealSeconds(SickEmojiDelayShows), {});
}

void RoomStateFrighteningVisitors::Init(ScaringRoomAI& target, Utils::StateMachine<ScaringRoomAI>& stateMachine) {
    State::Init(target, stateMachine);
    for (const auto& exhibit : target.Room().ExhibitsHolder->ExhibitLogics()) {
        exhibit->OnVisitorMovesOn.Add(this, [this](const ExhibitLogic& left, Visitor& visitor) {
            // The subscription lasts beyond this state, so visitors who move on at other times
            // have to be ignored.
            if (IsCurrentState) SendToFreeExhibit(&visitor, &left);
        });
    }
}

void RoomStateFrighteningVisitors::Enter() {
    State::Enter();
    // LogicUpdate relies on what was true at the start: an actor bought midway does not perform
    // for this group.
    _activityAvailableAtStart = Target->RoomActivityController->IsActivityAvailable();
    _actorBoughtAtStart = Target->Actors().NumBoughtActors() > 0;
    _timeStartFrightenState = Time::Now();
    for (Visitor* visitor : Target->VisitorsInRoom()) {
        visitor->SetAnimationPreset(VisitorPreset::Thinking);
        visitor->SetWaitingBubbleActive(false);
        SendToFreeExhibit(visitor);
    }
    Target->Actors().WakeBoughtActors();
}

void RoomStateFrighteningVisitors::SendToFreeExhibit(Visitor* visitor, const ExhibitLogic* left) {
    const auto free = Target->Room().ExhibitsHolder->BoughtWhere(
        [left](const ExhibitLogic& exhibit) { return !exhibit.HaveVisitor() && &exhibit != left; });
    if (const auto exhibit = GetRandomElement(free)) exhibit->AddNewVisitor(visitor);
}

float RoomStateFrighteningVisitors::MaxTimeInRoom() const {
    constexpr float Shortest = 5;
    const ExhibitsHolder& exhibits = *Target->Room().ExhibitsHolder;
    const int bought = exhibits.CountBoughtExhibits();
    // This also keeps a room without exhibits out of the division below. With 4 of 8 bought the
    // stay is 0.5 * 12 = 6 seconds; 3 of 9 gives 4, which is raised to 5.
    if (bought < 3) return Shortest;
    return std::max(static_cast<float>(bought) / static_cast<float>(exhibits.CountExhibits()) * FullTimeInRoom,
                    Shortest);
}

void RoomStateFrighteningVisitors::LogicUpdate() {
    if (Time::Now() < _timeStartFrightenState + MaxTimeInRoom()) return;
    if (_actorBoughtAtStart && Target->Actors().NumBoughtActors() > 0)
        return StateMachine->ChangeState(Target->StateActorPart);
    // TrySetActivityState has already started the mishap when it returns a state, so it is asked
    // only if the change will follow.
    if (State* mishap = _activityAvailableAtStart ? Target->TrySetActivityState() : nullptr)
        return StateMachine->ChangeState(*mishap);
    StateMachine->ChangeState(Target->StatePickingVisitors);
    ReleaseAllVisitors();
}

void RoomStateFrighteningVisitors::Exit() {
    State::Exit();
    Target->Room().ExhibitsHolder->DropVisitors();
}

void RoomStateFrighteningVisitors::ReleaseAllVisitors() {
    Target->Room().ExhibitsHolder->DropVisitors();
    Target->DismissAll(Target->Logic().MoneyForDrop(), DelayDropMoney, Farewell::Content);
}

void RoomStateActorPart::Enter() {
    State::Enter();
    bool isLead = true;
    for (const ActorInf& inf : Target->Actors().Cast()) {
        if (Target->Logic().IsScaleUpActorOnScream) inf.Actor->SetScaleUp();
        // The lambda copies `inf` and `isLead` because it runs after the loop has moved on.
        inf.WalkOut({this, [this, inf, isLead] { Scream(inf, isLead); }});
        isLead = false;
    }
}

void RoomStateActorPart::Scream(const ActorInf& inf, bool isLead) {
    const Action<> walkBack{this, [this, inf] { WalkBack(inf); }};
    // Only the lead startles and scares the group, so the visitors pay once however many actors
    // scream.
    if (!isLead) return inf.Actor->ScreamVisitors({}, walkBack);
    for (const auto& visitor : Target->VisitorsInRoom()) Startle(*visitor, inf.Actor->Object());
    inf.Actor->ScreamVisitors({this, [this] { ScareAllVisitors(Target->Logic().IsSuperRoom); }}, walkBack);
}

void RoomStateActorPart::WalkBack(const ActorInf& inf) {
    const auto rest = [this, actor = inf.Actor] {
        // Idle comes before the event, whose listener may put the actors to sleep or start the
        // sleeping mishap.
        actor->Idle();
        OnActorBackToDefaultPosition();
    };
    if (Target->Logic().IsScaleUpActorOnScream) inf.Actor->SetDefaultScale();
    inf.WalkBack({this, rest});
}

void RoomStateActorPart::ScareAllVisitors(bool isSuperScare) {
    if (Target->VisitorsCount() == 0) return;
    // With MoneyForDrop() at 4 and the default bonuses, an ordinary scare gives 4 + 3 = 7
    // banknotes and a super one 10.
    const int banknotes = Target->Logic().MoneyForDrop() + MoneyForActorScare;
    isSuperScare ? SuperScare(banknotes + MoneyForSuperRoom) : OrdinaryScare(banknotes);
}

void RoomStateActorPart::OrdinaryScare(int banknotes) {
    State* mishap = Target->TrySetActivityState();
    // Other mishaps take over at once, with the group still in the room. The sleeping one sends
    // the group home first, and this state lasts until the first actor is back.
    if (mishap && mishap != &Target->StateSleepActor) return StateMachine->ChangeState(*mishap);
    Target->DismissAll(banknotes, DelayDropMoney, Farewell::Thrilled);
    if (mishap) return WhenActorIsBack({this, [this, mishap] { StateMachine->ChangeState(*mishap); }});

    const auto rest = [this] {
        // The room may already be frightening its next group by now, and that group needs the
        // actors awake.
        if (Target->IsPicking()) Target->Actors().PutBoughtActorsToSleep();
    };
    WhenActorIsBack({this, rest});
    StateMachine->ChangeState(Target->StatePickingVisitors);
}

void RoomStateActorPart::SuperScare(int banknotes) {
    // The list is not empty, as ScareAllVisitors returns early without visitors. Its first visitor
    // leads the others out.
    const std::vector<Ref<Visitor>> chain = Target->TakeVisitors();
    for (const auto& visitor : chain) {
        visitor->DropMoney(banknotes, DelayDropMoney, *Target->Room().MoneyStuck);
        visitor->SetAnimationPreset(VisitorPreset::MediumFright);
        visitor == chain.front() ? LeadOut(chain) : ChaseIntoArms(*visitor, *chain.front());
    }
    StateMachine->ChangeState(Target->StatePickingVisitors);
}

void RoomStateActorPart::WhenActorIsBack(Action<> action) {
    // Replaces a wait left over from an earlier scare. It drops all handlers that this state has
    // on the event, so the state cannot keep another one there.
    OnActorBackToDefaultPosition.RemoveAllOf(*this);
    OnActorBackToDefaultPosition.Add(this, [this, action = std::move(action)] {
        OnActorBackToDefaultPosition.RemoveAllOf(*this);
        action();
    });
}

}  // namespace Gameplay
