#pragma once

#include "engine/core/color.h"
#include "ui/pointers/circle_tutor.h"
#include "ui/pointers/hand_ui.h"
#include "ui/pointers/target_arrows.h"
#include "ui/pointers/tutor_arrow.h"

namespace Content {

/// On the floor round `hero`.
TutorArrow& AddTutorArrow(SceneObject& hero);
/// Rings that close in on a place on the floor, from `StartWave` on.
CircleTutor& AddCircleWave(SceneObject& parent, const Vec3& position, Color colour = Color::White());
ArrowTargetHolder& AddTargetArrows(SceneObject& scene);
HandUI& AddTappingHand(SceneObject& canvas);

}  // namespace Content
