#pragma once

#include "content/modelling/parts.h"

/// Each stands on its origin and faces +z.
namespace Content::SpotModels {

/// Lies in piles of thousands, so it has as few triangles as can be.
void Banknote(Pen pen);
inline const Vec3 BanknoteSize{0.86, 0.14, 0.5};
void MoneyBundle(Pen pen);
void MoneyCase(Pen pen);
void MoneyBag(Pen pen);

void Gym(Pen pen);
void StaffDesk(Pen pen);
void Signpost(Pen pen);
/// Where the staff take their break: a rug on the origin, and tea laid in front of it.
void TeaCorner(Pen pen);

}  // namespace Content::SpotModels
