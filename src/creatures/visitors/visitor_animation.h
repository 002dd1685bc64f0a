#pragma once

#include <vector>

#include "engine/animation/animation_graph.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Utils {
class BaseMovement;
class StackItem;
}  // namespace Utils

namespace Gameplay {

enum class VisitorPreset {
    Default,
    Thinking,
    SpineGoBack,
    LittleFright,
    MediumFright,
    Urinate,
    ScaryRun,
    Faint,
    Shooting,
    Celebrating,
};

/// Turns presets into animation parameters, and switches a visitor between walking and being carried.
class VisitorAnimationHandler : public Component {
public:
    Ref<Engine::Animator> Animator;
    Ref<Utils::StackItem> StackItem;
    Ref<BaseMovement> Movement;

    void SetAnimationPreset(VisitorPreset preset);
    /// The carrier puts the returned item on its stack.
    Utils::StackItem& GetOnArms();
    /// Jumps down to `point`; without one, the visitor is on its feet at once.
    void PlaceFromArms(SceneObject* point, Action<> onPlaced = {});
    bool IsOnArms() const;

    void SetThinkingActive(bool isActive);
    void SetTerrifiedActive(bool isActive);
    void SetSpineGoBackActive(bool isActive);
    void SetUrinateActive(bool isActive);
    void SetRunActive(bool isActive);
    void SetFaintActive(bool isActive);
    void SetShootingActive(bool isActive);
    void SetCelebratingActive(bool isActive);
    void SetAnimOnArmsActive(bool isActive);
    void SetOnArmsActive(bool isActive);

private:
    /// Ends the moods that exclude one another.
    void CalmDown();
    void Frighten(int degree);
    void SetTriggered(std::string_view trigger, std::string_view name, bool isActive);
};

/// Sits beside the visitor's animator, whose graph calls `OnStandUp` when the visitor is back on its feet.
class VisitorAnimationEventsHolder : public Component {
public:
    Event<> OnStandUpEvent;

    void OnStandUp() const { OnStandUpEvent(); }
};

/// Gives each celebration a dance and a tempo of its own.
class RandomAnimationBehavior : public StateBehaviour {
public:
    std::vector<int> AnimationIndexes{0, 1};
    Vec2 MinMaxSpeed{0.8f, 1.2f};

    void Entered(Animator& animator) const override;
    void Exited(Animator& animator) const override;
};

}  // namespace Gameplay
