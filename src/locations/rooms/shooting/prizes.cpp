/*
 * Hands out the shooting room's prizes and makes them pop up. PresentGiver picks a template from
 * the list that suits the room's size and instantiates it at its spawn point or on the visitor's
 * face. GivePresent grows the present itself, while a FaceMask does its own growing in its first
 * frame.
 */
#include "locations/rooms/shooting/prizes.h"

#include <fmt/core.h>

#include "creatures/visitors/visitor.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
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

Template PresentGiver::ChoosePrize(const std::vector<Template>& levelOne, const std::vector<Template>& levelThree,
                                   std::string_view kind) const {
    // The level is the room's number of visitor places, and only exactly 3 selects the finer list;
    // a room of 2 places still uses the first.
    const Template prize = GetRandomElement(CurrentRoomLevel() == 3 ? levelThree : levelOne);
    if (!prize)
        Log::Error(fmt::format("The present giver has no {} for a room of {} places; add one to its list", kind,
                               CurrentRoomLevel()));
    return prize;
}

void PresentGiver::GivePresent(Visitor& visitor) {
    const Template prize = ChoosePrize(PresentPrefabsLVL1, PresentPrefabsLVL3, "present");
    if (!prize) return;
    SceneObject& present = prize.Instantiate(SpawnPoint);
    visitor.SetAnimationPreset(VisitorPreset::SpineGoBack);
    // Each present template must carry a Present component, which is dereferenced here.
    visitor.Inv->TryTakeStackItem(*present.Get<Present>());
    GrowIn(present, ScaleTime);
    if (SpawnParticle) SpawnParticle->Play();
}

void PresentGiver::PutMask(Visitor& visitor) {
    if (const Template mask = ChoosePrize(MaskPrefabsLVL1, MaskPrefabsLVL3, "mask"))
        mask.Instantiate(visitor.MaskPoint);
}

}  // namespace Gameplay
