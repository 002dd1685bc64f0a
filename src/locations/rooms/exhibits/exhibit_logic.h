#pragma once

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
    /// Ends the viewing at once.
    void RemoveVisitor();
    void Break();

private:
    void Created() override;
    void FirstFrame() override;

    void Open();
    Routine ScareRoutine();
    void EndViewing();
    void SendRunning(Gameplay::Visitor& visitor);
    Routine Repair(Ref<Hero> hero);
    void SetFixed(bool isFixed);

    mutable Ref<Gameplay::ExhibitModel> _model;
    Ref<Gameplay::Visitor> _visitor;
    /// Owns the walk to the exhibit, so that a visitor who was sent away meanwhile starts no scare.
    Scope _viewing;
    RoutineHandle _screamRoutine;
    RoutineHandle _fixingRoutine;
    bool _isFixed = true;
};

}  // namespace Gameplay
