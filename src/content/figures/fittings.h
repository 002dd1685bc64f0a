#pragma once

#include "content/kit/elements.h"
#include "creatures/hero/wake_up_zone.h"
#include "creatures/movement/base_movement.h"
#include "creatures/stacking/stack_inventory.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/colliders/physics_relays.h"
#include "ui/bars/progress_bars.h"

// What several kinds of figure are fitted with.
namespace Content {

inline constexpr float FigureRadius = 0.45f;

/// The template of that name, registered on first use.
Template SharedTemplate(const char* name, Template::Builder build);

/// A canvas that floats on a figure's axis and faces the camera whichever way the figure turns.
SceneObject& AddBillboard(SceneObject& figure, std::string name, float height);
/// Makes `bar` the one thing on its billboard, and switches it off.
void FillBar(ProgressBarWidget& bar, Color colour, const Box& box);

/// Reports what lies on `layer` within `radius` of the figure.
StayTrigger& AddSensor(SceneObject& figure, float radius, Layer layer);
/// Lets `figure` walk the navigation mesh. It passes through everyone, but pushes doors open.
NavAgent& AddLegs(SceneObject& figure, Layer layer, float speed);
BaseMovement& AddMovement(SceneObject& figure, Layer layer, float speed);
/// Sets `stack` up for a tower of visitors, the lowest of whom sits at `seat`.
void FitForVisitors(StackInventory& stack, const Vec3& seat);
void FitWakeUpZone(WakeUpZone& zone, float radius);

}  // namespace Content
