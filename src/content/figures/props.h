#pragma once

#include "content/modelling/parts.h"

/// What the figures hold, ride and are locked up in.
namespace Content::Props {

// Held at the origin.
void Mop(Pen pen);
void Hammer(Pen pen);
void Bucket(Pen pen);
void Megaphone(Pen pen);

// Standing on the origin, and facing +z.
void Bicycle(Pen pen, int level);
/// Its floor is `WagonFloor` high.
void Wagon(Pen pen, Color colour);
inline constexpr float WagonFloor = 0.55f;
void Gyroscooter(Pen pen);
void Cage(Pen pen);

}  // namespace Content::Props
