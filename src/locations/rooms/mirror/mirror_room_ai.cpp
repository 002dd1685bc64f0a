/*
 * Takes the mirror room through three states: picking visitors, frightening them at the exhibits,
 * and the actors' part. The end of the first visitor's viewing leads to the actors, or, when none
 * is bought, straight to paying and dismissing the group. In the actors' part the lead's scream
 * dismisses the group and returns to picking, while the actors still have to walk back. The states
 * therefore overlap with callbacks that come in after a change of state.
 */
#include "locations/rooms/mirror/mirror_room_ai.h"

#include "creatures/actors/actor.h"
#include "creatures/visitors/visitor.h"
#include "engine/tweens/tweens.h"
#include "locations/rooms/exhibits/exhibits_holder.h"
#include "locations/rooms/room_logic.h"
#include "locations/rooms/room_model.h"
#include "locations/rooms/room_props.h"

namespace Gameplay {
namespace {

constexpr float MirrorScaleSeconds = 0.5f;

}  // namespace

void MirrorRoomStateFrighteningVisitors::Enter() {
    State::Enter();
    Target->Actors().WakeBoughtActors();
    ExhibitLogic* startExhibit = nullptr;
    for (std::size_t i = 0; i < Target->VisitorsInRoom().size(); ++i) {
        Visitor* visitor = Target->VisitorsInRoom()[i];
        visitor->SetAnimationPreset(VisitorPreset::Thinking);
        visitor->SetWaitingBubbleActive(false);
        // The visitor's position is where the search begins, and exhibits before it are not
        // considered. If only exhibits 0 and 2 are bought, visitor 0 gets 0, and visitor 1 starts
        // at 1, skips it and gets 2.
        ExhibitLogic* exhibit = GetExhibitByIndex(i);
        if (exhibit) exhibit->AddNewVisitor(visitor);
        if (i == 0) startExhibit = exhibit;
    }
    // Without an exhibit nothing would ever end the group's stay.
    if (!startExhibit) return ReleaseAllVisitors();
    _firstViewing = startExhibit->OnVisitorEndScaring.Add(this, &MirrorRoomStateFrighteningVisitors::StartNewState);
}

ExhibitLogic* MirrorRoomStateFrighteningVisitors::GetExhibitByIndex(std::size_t index) const {
    const auto& exhibits = Target->Room().ExhibitsHolder->ExhibitLogics();
    for (; index < exhibits.size(); ++index) {
        if (exhibits[index]->IsBought() && !exhibits[index]->HaveVisitor()) return exhibits[index];
    }
    Log::Error("Free Exhibit Not Found!!");
    return nullptr;
}

void MirrorRoomStateFrighteningVisitors::StartNewState() {
    // This has to come first. Releasing the group ends the viewings, and an exhibit raises its end
    // event even without a visitor, which would call this method again.
    _firstViewing.Dispose();
    if (Target->Actors().NumBoughtActors() == 0) return ReleaseAllVisitors();
    Target->After(Seconds(3), {this, [this] { StateMachine->ChangeState(Target->StateActorPart); }});
}

void MirrorRoomStateFrighteningVisitors::ReleaseAllVisitors() {
    Target->Room().ExhibitsHolder->DropVisitors();
    Target->DismissAll(Target->Room().MirrorRoomLogic->MoneyForDrop(), DelayDropMoney, Farewell::Content);
    StateMachine->ChangeState(Target->StatePickingVisitors);
}

SceneObject& MirrorRoomStateActorPart::Mirror() const {
    // The first exhibit in hierarchy order serves as the mirror. A room without exhibits makes
    // at() throw.
    return Target->Room().ExhibitsHolder->ExhibitLogics().at(0)->Object();
}

void MirrorRoomStateActorPart::Enter() {
    State::Enter();
    Tweens::Scale(Mirror(), 0, MirrorScaleSeconds);
    ActorWall->Open();
    bool isLead = true;
    for (const ActorInf& inf : Target->Actors().Cast()) {
        // The callback holds its own copy of inf, since it can run after the loop has ended. Only
        // the first actor is the lead.
        inf.WalkOut({this, [this, inf, isLead] { Scream(inf, isLead); }});
        isLead = false;
    }
}

void MirrorRoomStateActorPart::Exit() {
    State::Exit();
    // Runs as soon as the visitors are dismissed. With the delay, the mirror is back at full size
    // two seconds later.
    Tweens::Scale(Mirror(), 1, MirrorScaleSeconds).SetDelay(1.5f);
}

void MirrorRoomStateActorPart::Scream(const ActorInf& inf, bool isLead) {
    const Action<> walkBack{this, [this, inf, isLead] { WalkBack(inf, isLead); }};
    // The others scream without an effect on the group, so it is paid for and dismissed once, by
    // the lead's scream.
    if (!isLead) return inf.Actor->ScreamVisitors({}, walkBack);
    Startle(*Target->VisitorsInRoom().at(0), inf.Actor->Object());
    inf.Actor->ScreamVisitors({this, &MirrorRoomStateActorPart::ScareVisitor}, walkBack);
}

void MirrorRoomStateActorPart::WalkBack(const ActorInf& inf, bool isLead) {
    const auto arrive = [this, isLead] {
        OnActorBackToDefaultPosition();
        // The wall waits for the lead alone, while the event above is raised for each actor who
        // gets back.
        if (isLead) ActorWall->Close();
    };
    inf.WalkBack({this, arrive});
}

void MirrorRoomStateActorPart::ScareVisitor() {
    if (Target->VisitorsCount() == 0) return;
    // With four bought exhibits and the default bonus of 3, seven banknotes are passed on.
    ReleaseVisitors(Target->Room().MirrorRoomLogic->MoneyForDrop() + MoneyForActorScare);
    OnActorBackToDefaultPosition.Add(this, &MirrorRoomStateActorPart::Rest);
    StateMachine->ChangeState(Target->StatePickingVisitors);
}

void MirrorRoomStateActorPart::ReleaseVisitors(int banknotes) {
    // An exhibit whose visitor leaves before it got there would otherwise stay taken for good.
    Target->Room().ExhibitsHolder->DropVisitors();
    Target->DismissAll(banknotes, DelayDropMoney, Farewell::Thrilled);
}

void MirrorRoomStateActorPart::Rest() {
    // The first actor to return ends the subscription, so later arrivals do not come here again.
    OnActorBackToDefaultPosition.RemoveAllOf(*this);
    // A new group may have started its viewing by now, and that state has woken the actors, so
    // they must stay awake.
    if (Target->IsPicking()) Target->Actors().PutBoughtActorsToSleep();
}

const ActorHolder& MirrorRoomAI::Actors() const {
    return Room().MirrorRoomLogic->ActorHolder;
}

void MirrorRoomAI::Created() {
    StatePickingVisitors.Init(*this, _stateMachine);
    StateFrighteningVisitors.Init(*this, _stateMachine);
    StateActorPart.Init(*this, _stateMachine);
    // Entering the first state needs its target and machine, so the three Init calls come before.
    _stateMachine.Initialize(StatePickingVisitors);
}

void MirrorRoomAI::Frame() {
    if (Room().RoomModel->IsBought()) _stateMachine.LogicUpdate();
}

}  // namespace Gameplay
