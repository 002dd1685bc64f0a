#include "locations/rooms/shooting/prizes.h"

#include "creatures/visitors/visitor.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "foundation/helpers/list_extensions.h"
#include "foundation/helpers/tween_shortcuts.h"
#include "locations/rooms/room_upgrades.h"

namespace Gameplay {

void FaceMask::FirstFrame() {
    Poof->Play();
    GrowIn(*Model, 0.15f);
}

void ShootingAssistant::Celebrate(bool value) {
    Animator->SetBool("celebrating", value);
}

int PresentGiver::CurrentRoomLevel() const {
    return Upgrades->MaxVisitorInRoom();
}

void PresentGiver::GivePresent(Visitor& visitor) {
    SceneObject& present =
        GetRandomElement(CurrentRoomLevel() == 3 ? PresentPrefabsLVL3 : PresentPrefabsLVL1).Instantiate(SpawnPoint);
    visitor.SetAnimationPreset(VisitorPreset::SpineGoBack);
    visitor.Inv->TryTakeStackItem(*present.Get<Present>());
    GrowIn(present, ScaleTime);
    if (SpawnParticle) SpawnParticle->Play();
}

void PresentGiver::PutMask(Visitor& visitor) {
    GetRandomElement(CurrentRoomLevel() == 3 ? MaskPrefabsLVL3 : MaskPrefabsLVL1).Instantiate(visitor.MaskPoint);
}

}  // namespace Gameplay
