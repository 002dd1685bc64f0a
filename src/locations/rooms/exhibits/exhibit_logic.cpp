/*
 * Shows an exhibit to one visitor at a time, scares them, and handles opening, breaking and
 * repair. AddNewVisitor starts the walk, arrival starts ScareRoutine, and FinishViewing or
 * RemoveVisitor ends the viewing. With RunAway set the visitor then becomes a Flight, which lasts
 * until they stand up at the flee point or EndFlights cuts it short; without it FinishViewing
 * passes them on at once. _viewing and each flight's Callbacks own the arrival callbacks, so that
 * a walk which no longer counts gets no late answer.
 */
#include "locations/rooms/exhibits/exhibit_logic.h"

#include "creatures/hero/hero.h"
#include "creatures/hero/hero_chore.h"
#include "creatures/visitors/visitor.h"
#include "engine/core/time.h"
#include "foundation/helpers/extensions.h"
#include "foundation/helpers/tween_shortcuts.h"
#include "locations/rooms/exhibits/exhibit_model.h"
#include "locations/rooms/hero_trigger.h"
#include "ui/pointers/circle_tutor.h"

namespace Gameplay {

ExhibitModel& ExhibitLogic::ExhibitModel() const {
    if (!_model) _model = Object().Get<Gameplay::ExhibitModel>();
    return *_model;
}

bool ExhibitLogic::IsBought() const {
    return ExhibitModel().IsBought();
}

void ExhibitLogic::EnableObjects(bool isEnabled) {
    SetAllActive(Objects, isEnabled);
}

void ExhibitLogic::Created() {
    EnableObjects(IsBought());
    // Only an exhibit not yet bought needs to listen, as a bought one has its objects switched on
    // already.
    if (!IsBought()) ExhibitModel().OnOpenExhibit.Add(this, &ExhibitLogic::Open);
    if (!HeroTrigger) return;
    HeroTrigger->OnHeroEnter.Add(this, [this](Hero& hero) {
        if (!_fixingRoutine.IsRunning()) _fixingRoutine = StartRoutine(Repair(hero));
    });
}

void ExhibitLogic::FirstFrame() {
    if (IsBreakable) BrokenModel->SetActive(false);
}

void ExhibitLogic::Open() {
    constexpr double StartUpSeconds = 5;
    EnableObjects(true);
    // An exhibit opened in the first 5 seconds simply appears; a later one starts at scale 0 and
    // pulses into view after EnableDelay.
    if (Time::Now() > StartUpSeconds) {
        for (SceneObject* object : Objects)
            Pulse(object->SetLocalScale(0), ValueScaleUp, TimeScaleUp, TimeScaleUp).SetDelay(EnableDelay);
    }
    OnBuyEvent();
}

void ExhibitLogic::AddNewVisitor(Gameplay::Visitor* visitor) {
    _screamRoutine.Stop();
    // Drops the arrival callback of an earlier walk, which could otherwise start the scare for the
    // new visitor.
    _viewing.Renew();
    _visitor = visitor;
    if (!visitor) return;
    visitor->SetAnimationPreset(VisitorPreset::Thinking);
    visitor->MoveTo(MovePoint->Position(), MovePoint->Rotation(), BaseMovement::DefaultDistance,
                    {&_viewing, [this] { RestartRoutine(_screamRoutine, ScareRoutine()); }});
}

Routine ExhibitLogic::ScareRoutine() {
    if (!_visitor) co_return;
    _visitor->SetAnimationPreset(VisitorPreset::Thinking);
    co_await Seconds(DelayBeforeScream);
    OnScareVisitor(_visitor);
    // The delay counts towards the total: with a delay of 2 and a maximum of 5, the scream comes
    // at 2 seconds and the viewing ends at 5.
    co_await Seconds(MaxTimeLookingExhibit - DelayBeforeScream);
    FinishViewing();
}

void ExhibitLogic::RemoveVisitor() {
    _screamRoutine.Stop();
    RaiseEndOfViewing();
    LetGo();
}

void ExhibitLogic::EndFlights() {
    while (!_flights.empty()) {
        // EndFlight removes the front entry even when it returns null, so the loop comes to an
        // end.
        if (Gameplay::Visitor* runner = EndFlight(_flights.front())) runner->SetAnimationPreset(VisitorPreset::Default);
    }
}

void ExhibitLogic::FinishViewing() {
    RaiseEndOfViewing();
    // One that runs is handed on at the flee point: sent on now, it would run instead of going where it was sent.
    if (_visitor && !RunAway) OnVisitorMovesOn(*this, *_visitor);
    // After the handlers, which may have let the group go.
    LetGo();
}

void ExhibitLogic::RaiseEndOfViewing() {
    _viewing.Renew();
    OnVisitorEndScaring(*this, _visitor);
}

void ExhibitLogic::LetGo() {
    Gameplay::Visitor* visitor = Vacate();
    if (visitor && RunAway) SendRunning(*visitor);
}

Gameplay::Visitor* ExhibitLogic::Vacate() {
    Gameplay::Visitor* visitor = std::exchange(_visitor, nullptr);
    if (visitor) visitor->SetAnimationPreset(VisitorPreset::Default);
    return visitor;
}

void ExhibitLogic::SendRunning(Gameplay::Visitor& visitor) {
    constexpr float ArriveDistance = 2;
    // Made before the speed changes, because the Flight constructor records the former modifier
    // for EndFlight to restore. The callbacks below keep a reference to this entry, so entries
    // must not move in memory while they are listed.
    Flight& flight = _flights.emplace_back(visitor);
    visitor.SetSpeedModifier(visitor.ScaryRunSpeedModifier);
    visitor.SetAnimationPreset(VisitorPreset::ScaryRun);
    visitor.MoveTo(RunAwayPoint->Position(), RunAwayPoint->Rotation(), ArriveDistance,
                   {&flight.Callbacks, [this, &flight] { ReachFleePoint(flight); }});
}

ExhibitLogic::Flight::Flight(Gameplay::Visitor& runner)
    : Runner(runner), Visit(runner.Visit()->Life()), FormerSpeedModifier(runner.SpeedModifier()) {}

void ExhibitLogic::ReachFleePoint(Flight& flight) {
    Gameplay::Visitor* runner = flight.StillOnVisit();
    if (!runner) return;
    runner->SetAnimationPreset(VisitorPreset::Default);
    runner->OnStandUpEvent.Add(&flight.Callbacks, [this, &flight] { StandUpAfterFlight(flight); });
}

void ExhibitLogic::StandUpAfterFlight(const Flight& flight) {
    // EndFlight destroys the flight, so nothing may read it after this line; only the returned
    // runner is used.
    Gameplay::Visitor* runner = EndFlight(flight);
    if (!runner) return;
    runner->SetAnimationPreset(VisitorPreset::Thinking);
    OnVisitorMovesOn(*this, *runner);
}

Gameplay::Visitor* ExhibitLogic::EndFlight(const Flight& flight) {
    Gameplay::Visitor* runner = flight.StillOnVisit();
    if (runner) runner->SetSpeedModifier(flight.FormerSpeedModifier);
    _flights.remove_if([&flight](const Flight& other) { return &other == &flight; });
    return runner;
}

void ExhibitLogic::Break() {
    CircleTutor->StartWave(3);
    SetFixed(false);
    OnBreakExhibitEvent();
}

Routine ExhibitLogic::Repair(Ref<Hero> hero) {
    CircleTutor->StopWave();
    {
        // Lives only in this inner block, so the chore is over before the exhibit is set to fixed
        // and OnFixExhibitEvent is raised.
        const HeroChore chore(*this, *hero, HeroChore::Pose::Repairing);
        hero->TurnTowards(Object().Position());
        for (float repaired = 0; repaired < 1;) {
            // Progress follows time, not frames: at a FixingSpeed of 0.5 the repair takes about 2
            // seconds. The speed must be above 0 for the loop to end.
            repaired += Time::Delta() * FixingSpeed;
            chore.ShowProgress(repaired);
            co_await NextFrame();
            chore.PullHeroTowards(HeroTrigger->Object().Position());
        }
    }
    SetFixed(true);
    OnFixExhibitEvent();
}

void ExhibitLogic::SetFixed(bool isFixed) {
    _isFixed = isFixed;
    // The trigger goes on when the exhibit breaks and off when it is fixed, so the hero's entering
    // starts Repair only while there is something to mend.
    HeroTrigger->Enable(!isFixed);
    DefaultModel->SetActive(isFixed);
    BrokenModel->SetActive(!isFixed);
}

}  // namespace Gameplay
