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
    if (Time::Now() > StartUpSeconds) {
        for (SceneObject* object : Objects)
            Pulse(object->SetLocalScale(0), ValueScaleUp, TimeScaleUp, TimeScaleUp).SetDelay(EnableDelay);
    }
    OnBuyEvent();
}

void ExhibitLogic::AddNewVisitor(Gameplay::Visitor* visitor) {
    _screamRoutine.Stop();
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
    co_await Seconds(MaxTimeLookingExhibit - DelayBeforeScream);
    FinishViewing();
}

void ExhibitLogic::RemoveVisitor() {
    _screamRoutine.Stop();
    if (Gameplay::Visitor* runner = EndFlight()) runner->SetAnimationPreset(VisitorPreset::Default);
    RaiseEndOfViewing();
    Vacate();
}

void ExhibitLogic::FinishViewing() {
    RaiseEndOfViewing();
    // One that runs is handed on at the flee point: sent on now, it would run instead of going where it was sent.
    if (_visitor && !RunAway) OnVisitorMovesOn(*this, *_visitor);
    // Read after the handlers, which may have let the group go.
    Gameplay::Visitor* visitor = Vacate();
    if (visitor && RunAway) SendRunning(*visitor);
}

void ExhibitLogic::RaiseEndOfViewing() {
    _viewing.Renew();
    OnVisitorEndScaring(*this, _visitor);
}

Gameplay::Visitor* ExhibitLogic::Vacate() {
    Gameplay::Visitor* visitor = std::exchange(_visitor, nullptr);
    if (visitor) visitor->SetAnimationPreset(VisitorPreset::Default);
    return visitor;
}

void ExhibitLogic::SendRunning(Gameplay::Visitor& visitor) {
    constexpr float ArriveDistance = 2;
    EndFlight();
    _flight = Flight{visitor, visitor.Visit()->Life(), visitor.SpeedModifier()};
    visitor.SetSpeedModifier(visitor.ScaryRunSpeedModifier);
    visitor.SetAnimationPreset(VisitorPreset::ScaryRun);
    visitor.MoveTo(RunAwayPoint->Position(), RunAwayPoint->Rotation(), ArriveDistance,
                   {&_fleeing, [this] { ReachFleePoint(); }});
}

void ExhibitLogic::ReachFleePoint() {
    Gameplay::Visitor* runner = Runner();
    if (!runner) return;
    runner->SetAnimationPreset(VisitorPreset::Default);
    runner->OnStandUpEvent.Add(&_fleeing, [this] { StandUpAfterFlight(); });
}

void ExhibitLogic::StandUpAfterFlight() {
    Gameplay::Visitor* runner = EndFlight();
    if (!runner) return;
    runner->SetAnimationPreset(VisitorPreset::Thinking);
    OnVisitorMovesOn(*this, *runner);
}

Gameplay::Visitor* ExhibitLogic::Runner() const {
    return _flight && _flight->Visit.IsAlive() ? _flight->Runner.Get() : nullptr;
}

Gameplay::Visitor* ExhibitLogic::EndFlight() {
    _fleeing.Renew();
    Gameplay::Visitor* runner = Runner();
    if (runner) runner->SetSpeedModifier(_flight->FormerSpeedModifier);
    _flight.reset();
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
        const HeroChore chore(*this, *hero, HeroChore::Pose::Repairing);
        hero->TurnTowards(Object().Position());
        for (float repaired = 0; repaired < 1;) {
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
    HeroTrigger->Enable(!isFixed);
    DefaultModel->SetActive(isFixed);
    BrokenModel->SetActive(!isFixed);
}

}  // namespace Gameplay
