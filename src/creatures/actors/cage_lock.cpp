/*
 * Switches a cage between closed and open by toggling its bars, fog and poof objects; an animated
 * opening shrinks the fog before hiding it.
 */
#include "creatures/actors/cage_lock.h"

#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "foundation/helpers/extensions.h"

namespace Gameplay {

void CageLock::EnableOnlyMesh() {
    ShowBars(true);
    HideFog();
}

void CageLock::Close() {
    ShowBars(true);
    // An animated Open may have left the fog at scale 0, where switching it on alone would show
    // nothing.
    if (FogParticle) FogParticle->SetLocalScale(1).SetActive(true);
}

void CageLock::Open(bool immediate) {
    ShowBars(false);
    if (immediate) return HideFog();
    if (FogParticle) Tweens::Scale(*FogParticle, 0, TimeScaleDown).OnComplete({this, &CageLock::HideFog});
    if (PoofParticle) PoofParticle->SetActive(true);
}

void CageLock::ShowBars(bool isShown) {
    SetAllActive(DefaultObjects, isShown);
    SetAllActive(BrokenObjects, false);
}

void CageLock::HideFog() {
    if (FogParticle) FogParticle->SetActive(false);
}

}  // namespace Gameplay
