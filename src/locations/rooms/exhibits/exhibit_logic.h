#pragma once

#include <optional>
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
    /// After a whole viewing, the visitor is ready for another exhibit: at once, while this one still counts as taken,
    /// or, when it was sent running, once it has reached the flee point and stood up again. Not raised for a visitor
    /// whom the room takes away (`RemoveVisitor`).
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
    /// Ends the viewing at once, and the flight of a visitor who ran from here: the room takes it as it is, at its
    /// former pace.
    void RemoveVisitor();
    void Break();

private:
    void Created() override;
    void FirstFrame() override;

    /// A visitor who was sent running, while the exhibit is free for the next one.
    struct Flight {
        Ref<Gameplay::Visitor> Runner;
        /// A pooled visitor outlives its visit.
        Lifetime Visit;
        float FormerSpeedModifier = 1;
    };

    void Open();
    Routine ScareRoutine();
    void FinishViewing();
    /// While the exhibit still counts as taken.
    void RaiseEndOfViewing();
    /// Frees the exhibit, and gives back the visitor who was at it.
    Gameplay::Visitor* Vacate();
    void SendRunning(Gameplay::Visitor& visitor);
    void ReachFleePoint();
    void StandUpAfterFlight();
    /// The visitor who ran from here, while it is still on that visit.
    Gameplay::Visitor* Runner() const;
    /// Gives the runner back its former pace, and gives back the runner.
    Gameplay::Visitor* EndFlight();
    Routine Repair(Ref<Hero> hero);
    void SetFixed(bool isFixed);

    mutable Ref<Gameplay::ExhibitModel> _model;
    Ref<Gameplay::Visitor> _visitor;
    /// Owns the walk to the exhibit, so that a visitor who was sent away meanwhile starts no scare.
    Scope _viewing;
    std::optional<Flight> _flight;
    /// Owns the callbacks of the flight.
    Scope _fleeing;
    RoutineHandle _screamRoutine;
    RoutineHandle _fixingRoutine;
    bool _isFixed = true;
};

}  // namespace Gameplay
