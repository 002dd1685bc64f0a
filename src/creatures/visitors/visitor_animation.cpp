/*
 * Drives the visitor's animator from presets and hands its body over between walking and being
 * carried. The moods that exclude one another are cleared before a new one is set, while running,
 * shooting and celebrating are flags of their own that can outlast a change of mood. The stack
 * item and the movement are switched in opposite directions, so that only one of them places the
 * visitor. Each celebration also draws its own dance and tempo.
 */
#include "creatures/visitors/visitor_animation.h"

#include <stdexcept>

#include "creatures/movement/base_movement.h"
#include "creatures/stacking/stack_item.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"

namespace Gameplay {

// No preset clears the spine-go-back flag, not even `Default`; `GetOnArms` and the start of a
// visit do that.
void VisitorAnimationHandler::SetAnimationPreset(VisitorPreset preset) {
    switch (preset) {
        case VisitorPreset::Default:
            CalmDown();
            SetRunActive(false);
            SetShootingActive(false);
            return SetCelebratingActive(false);
        case VisitorPreset::Thinking: CalmDown(); return SetThinkingActive(true);
        case VisitorPreset::SpineGoBack: CalmDown(); return SetSpineGoBackActive(true);
        case VisitorPreset::LittleFright: return Frighten(0);
        // The upper bound is exclusive, as in the index draw further down, so the degree is 1 or
        // 2; 0 is the little fright.
        case VisitorPreset::MediumFright: return Frighten(Random().Range(1, 3));
        case VisitorPreset::Urinate: CalmDown(); return SetUrinateActive(true);
        case VisitorPreset::ScaryRun: CalmDown(); return SetRunActive(true);
        case VisitorPreset::Faint:
            CalmDown();
            SetRunActive(false);
            return SetFaintActive(true);
        case VisitorPreset::Shooting: return SetShootingActive(true);
        case VisitorPreset::Celebrating: return SetCelebratingActive(true);
    }
    // Each case returns, so only a value outside the enum gets here.
    throw std::out_of_range("preset");
}

StackItem& VisitorAnimationHandler::GetOnArms() {
    SetTerrifiedActive(false);
    SetThinkingActive(false);
    SetSpineGoBackActive(false);
    SetOnArmsActive(true);
    SetAnimOnArmsActive(true);
    return *StackItem;
}

void VisitorAnimationHandler::PlaceFromArms(SceneObject* point, Action<> onPlaced) {
    SetAnimOnArmsActive(false);
    // Holds its own copy of the callback, because the landing can come after this call has
    // returned.
    const auto land = [this, onPlaced] {
        // Comes before the callback, which may send the visitor walking, as `GetOffAndLeave` does.
        SetOnArmsActive(false);
        onPlaced();
    };
    if (!point) return land();
    StackItem->SetTarget(*point, {}, {this, land});
}

bool VisitorAnimationHandler::IsOnArms() const {
    // Still true during the jump down, since the item is switched off only on landing.
    return StackItem->IsEnabled();
}

void VisitorAnimationHandler::SetThinkingActive(bool isActive) {
    Animator->SetBool("thinking", isActive);
}

void VisitorAnimationHandler::SetTerrifiedActive(bool isActive) {
    Animator->SetBool("frighting", isActive);
}

void VisitorAnimationHandler::SetSpineGoBackActive(bool isActive) {
    Animator->SetBool("spine-go-back", isActive);
}

void VisitorAnimationHandler::SetUrinateActive(bool isActive) {
    Animator->SetBool("urinate", isActive);
}

void VisitorAnimationHandler::SetRunActive(bool isActive) {
    // The trigger makes sure of the tumble and the standing up, even for a run that ends in the frame that it began.
    SetTriggered("runTrigger", "run", isActive);
}

void VisitorAnimationHandler::SetFaintActive(bool isActive) {
    SetTriggered("faintTrigger", "faint", isActive);
}

void VisitorAnimationHandler::SetShootingActive(bool isActive) {
    SetTriggered("shootingTrigger", "shooting", isActive);
}

void VisitorAnimationHandler::SetCelebratingActive(bool isActive) {
    SetTriggered("celebratingTrigger", "celebrating", isActive);
}

void VisitorAnimationHandler::SetAnimOnArmsActive(bool isActive) {
    Animator->SetBool("onHands", isActive);
}

void VisitorAnimationHandler::SetOnArmsActive(bool isActive) {
    StackItem->SetEnabled(isActive);
    // Movement rests while the visitor is carried, or it would work against the stack.
    Movement->SetActive(!isActive);
}

void VisitorAnimationHandler::CalmDown() {
    SetFaintActive(false);
    SetUrinateActive(false);
    SetTerrifiedActive(false);
    SetThinkingActive(false);
}

void VisitorAnimationHandler::Frighten(int degree) {
    CalmDown();
    // Set before the flag, so that the graph already has the right degree when the fright begins.
    Animator->SetFloat("frightValue", float(degree));
    SetTerrifiedActive(true);
}

void VisitorAnimationHandler::SetTriggered(std::string_view trigger, std::string_view name, bool isActive) {
    // Fired only on the way in; switching off just lowers the flag.
    if (isActive) Animator->SetTrigger(trigger);
    Animator->SetBool(name, isActive);
}

void RandomAnimationBehavior::Entered(Animator& animator) const {
    // The draw picks a position in the list, and its value goes to the graph. The list must not be
    // empty, as `at` throws for a position that does not exist.
    animator.SetFloat("celebratingValue", float(AnimationIndexes.at(Random().Range(0, int(AnimationIndexes.size())))));
    animator.Speed = Random().Range(MinMaxSpeed.x, MinMaxSpeed.y);
}

void RandomAnimationBehavior::Exited(Animator& animator) const {
    // The speed belongs to the whole animator, so later states would otherwise keep the tempo of
    // the dance.
    animator.Speed = 1;
}

}  // namespace Gameplay
