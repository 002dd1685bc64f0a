#pragma once

#include <list>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace UI {

class CircleTutor;

}  // namespace UI

namespace Gameplay {

class ExhibitModel;
class Hero;
class HeroTrigger;
class Visitor;

/// A scare prop. It takes one visitor at a time, lets it wonder, scares it and lets it go; a mishap can break it.
class ExhibitLogic : public Component {
public:
    Event<Gameplay::Visitor*> OnScareVisitor;
    /// Also raised when there was no visitor. The exhibit still counts as taken meanwhile.
    Event<ExhibitLogic&, Gameplay::Visitor*> OnVisitorEndScaring;
    /// The visitor is ready for another exhibit: at once after a whole viewing, while this one still counts as taken;
    /// or, when it was sent running, once it has reached the flee point and stood up again, also after `RemoveVisitor`.
    /// Listeners decide whether the room still wants it.
    Event<ExhibitLogic&, Gameplay::Visitor&> OnVisitorMovesOn;
    Event<> OnBreakExhibitEvent;
    Event<> OnFixExhibitEvent;
    Event<> OnBuyEvent;

    /// Where the visitor stands, and which way it faces.
    Ref<SceneObject> MovePoint;
    /// Off until the exhibit is bought.
    std::vector<Ref<SceneObject>> Objects;
    float MaxTimeLookingExhibit = 5;
    float DelayBeforeScream = 2;
    float TimeScaleUp = 0.2f;
    float ValueScaleUp = 1.25f;
    float EnableDelay = 0.25f;
    bool RunAway = false;
    Ref<SceneObject> RunAwayPoint;

    bool IsBreakable = false;
    Ref<SceneObject> DefaultModel;
    Ref<SceneObject> BrokenModel;
    Ref<UI::CircleTutor> CircleTutor;
    Ref<Gameplay::HeroTrigger> HeroTrigger;
    Ref<SceneObject> TargetArrowPoint;
    float FixingSpeed = 1;

    Gameplay::ExhibitModel& ExhibitModel() const;
    bool IsBought() const;
    bool IsFixed() const { return _isFixed; }
    void EnableObjects(bool isEnabled);

    Gameplay::Visitor* Visitor() const { return _visitor; }
    bool HaveVisitor() const { return _visitor != nullptr; }
    void AddNewVisitor(Gameplay::Visitor* visitor);
    /// Ends the viewing at once. As after a whole viewing, a visitor of a run-away exhibit is sent running.
    void RemoveVisitor();
    /// For a room that takes its visitors back: whoever still runs from here goes on at its former pace.
    void EndFlights();
    void Break();

private:
    void Created() override;
    void FirstFrame() override;

    /// A visitor who was sent running. The exhibit is free for the next one meanwhile, so several may run from it.
    struct Flight {
        explicit Flight(Gameplay::Visitor& runner);

        Ref<Gameplay::Visitor> Runner;
        /// A pooled visitor outlives its visit.
        Lifetime Visit;
        float FormerSpeedModifier;
        /// Owns the callbacks of this flight.
        Scope Callbacks;

        /// The runner, while it is still on that visit.
        Gameplay::Visitor* StillOnVisit() const { return Visit.IsAlive() ? Runner.Get() : nullptr; }
    };

    void Open();
    Routine ScareRoutine();
    void FinishViewing();
    /// While the exhibit still counts as taken.
    void RaiseEndOfViewing();
    /// Frees the exhibit, and sends its visitor running if it is a run-away one.
    void LetGo();
    /// Frees the exhibit, and gives back the visitor who was at it.
    Gameplay::Visitor* Vacate();
    void SendRunning(Gameplay::Visitor& visitor);
    void ReachFleePoint(Flight& flight);
    void StandUpAfterFlight(const Flight& flight);
    /// Gives the runner back its former pace, forgets the flight, and gives back the runner if it is still on that
    /// visit.
    Gameplay::Visitor* EndFlight(const Flight& flight);
    Routine Repair(Ref<Hero> hero);
    void SetFixed(bool isFixed);

    mutable Ref<Gameplay::ExhibitModel> _model;
    Ref<Gameplay::Visitor> _visitor;
    /// Owns the walk to the exhibit, so that a visitor who was sent away meanwhile starts no scare.
    Scope _viewing;
    /// In the order of setting off. A list, so that a flight stays where its callbacks find it.
    std::list<Flight> _flights;
    RoutineHandle _screamRoutine;
    RoutineHandle _fixingRoutine;
    bool _isFixed = true;
};

}  // namespace Gameplay
