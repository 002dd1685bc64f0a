#pragma once

#include "content/scenery/sketching.h"

namespace Content::Scenery {

/// Tiles, planks, flagstones or bricks.
struct Paving {
    Vec2 Size{1, 1};
    /// Taken in turn along and across, so two make a chequerboard.
    Colours Shades;
    /// The share of a piece's length by which each course is shifted against the one before.
    float Stagger = 0;
    /// How much one piece differs from the next in brightness.
    float Wear = 0.05f;
    float Joint = 0.05f;
    /// Cuts the corners off, as on worn stones.
    float Chip = 0;
};

/// Covers `area` of the pen's xy plane. The pattern counts from the origin, so neighbouring areas match.
void Pave(Pen pen, const Area& area, const Paving& paving);
/// Squares standing on their corners, `size` from corner to corner, which must divide both sides of the area.
void Harlequin(Pen pen, const Area& area, float size, Color first, Color second);
/// A band along the inside of `area`.
void Border(Pen pen, const Area& area, float width, Paint paint);
/// Rings of equal width, from the outside in.
void Bullseye(Pen pen, float radius, const Colours& rings);
void Sunburst(Pen pen, float radius, int rays, const Colours& colours);

}  // namespace Content::Scenery
