/*
 * Hides the place until its blockers are bought, then shows it and, with ShowOnUnlock, has the
 * camera and the arrow present it a second later. The entrance and exit triggers open and close
 * the window of the place's type.
 */
#include "economy/improvements/improvements_place.h"

#include "engine/canvas/canvas.h"
#include "foundation/colliders/physics_relays.h"
#include "foundation/data/placements_data.h"
#include "foundation/locator.h"
#include "locations/camera/camera_show_target.h"
#include "ui/pointers/tutor_arrow.h"

namespace Gameplay {

void ImprovementsPlace::SetActive(bool isActive, bool immediate) {
    Object().SetActive(isActive);
    if (immediate) return;
    for (CanvasGroup* group : CanvasGroups) group->Alpha = isActive ? 1 : 0;
    if (isActive && ShowOnUnlock) After(Seconds(1), {this, &ImprovementsPlace::Present});
}

void ImprovementsPlace::FirstFrame() {
    Entrance->OnInteract.Add(this, &ImprovementsPlace::OnHeroEnter);
    Exit->OnInteract.Add(this, &ImprovementsPlace::OnHeroExit);
    for (const Id& blocker : BuyBlockers) {
        // Only blockers still to be bought are counted and watched. With three blockers and one
        // bought, the count starts at 2, and the second OnUnblock shows the place.
        if (blocker.Data()->CountsAsBought()) continue;
        ++_numBlockers;
        blocker.Data()->IsBought.OnChanged.Add(this, &ImprovementsPlace::OnUnblock);
    }
    // Immediate, so a place that is already unlocked at the start is not presented again.
    SetActive(_numBlockers == 0, true);
}

void ImprovementsPlace::OnUnblock() {
    if (--_numBlockers == 0) SetActive(true, false);
}

void ImprovementsPlace::Present() {
    CameraShowTarget::Instance()->AddTargetForShowDelayed(Object(), ShowTime, DelayEnabling);
    Locator::TutorArrow()->AddTarget(Object());
}

void ImprovementsPlace::OnHeroEnter() {
    Locator::UIManager()->SetImprovementWindowActive(true, WindowType);
    Locator::TutorArrow()->RemoveTarget(Object());
}

void ImprovementsPlace::OnHeroExit() {
    Locator::UIManager()->SetImprovementWindowActive(false, WindowType);
}

}  // namespace Gameplay
