/*
 * Ties a scare show to the events of the exhibit on the same object: a scare runs Scare, the end
 * of a viewing runs Calm.
 */
#include "locations/rooms/scarecrows/exhibit_scarecrow.h"

#include "creatures/visitors/visitor.h"
#include "engine/scene/scene_object.h"
#include "locations/rooms/exhibits/exhibit_logic.h"

namespace Gameplay {

void ExhibitScarecrow::Created() {
    const Ref<ExhibitLogic> exhibit = Object().Get<ExhibitLogic>();
    exhibit->OnScareVisitor.Add(this, &ExhibitScarecrow::OnScareVisitor);
    exhibit->OnVisitorEndScaring.Add(this, &ExhibitScarecrow::Calm);
}

void ExhibitScarecrow::OnScareVisitor(Visitor* visitor) {
    // Without a visitor the show still runs; only the flinch is left out.
    if (visitor) {
        visitor->ShowFrightEmoji(0);
        visitor->SetAnimationPreset(VisitorPreset::LittleFright);
    }
    Scare();
}

}  // namespace Gameplay
