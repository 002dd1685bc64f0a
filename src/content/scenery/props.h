#pragma once

#include "content/scenery/sketching.h"

// Props that turn up in many places. They stand on the pen's origin.
namespace Content::Scenery {

void Fire(Pen pen, Color colour);
void WaxCandle(Pen pen, float height = 0.45f, Color flame = Candlelight);
/// Three candles that have burnt down unevenly.
void Candles(Pen pen, Color flame = Candlelight);
void Candelabra(Pen pen);
void Brazier(Pen pen, Color metal, Color flame);
void Lantern(Pen pen, Color light);
void Pumpkin(Pen pen);
void CarvedPumpkin(Pen pen);
void SmallSkull(Pen pen, Paint eyes = Ink);
void OldBone(Pen pen);
void Barrel(Pen pen);
void Crate(Pen pen);
void Urn(Pen pen, Color clay, Color band);
void Flask(Pen pen, Color potion);
void Crystals(Pen pen, Color colour);
void Toadstools(Pen pen, Color cap);
void Gravestone(Pen pen);
void GraveCross(Pen pen);
void DeadTree(Pen pen);
void Balloons(Pen pen);
void TeddyBear(Pen pen, Color fur);

// What hangs on a wall lies in the pen's xy plane.

/// The origin is the middle of its sill.
void ArchedWindow(Pen pen, float width, float height, Color frame);
/// A pair, gathered at the sides of an opening whose bottom is the origin.
void Curtains(Pen pen, float width, float height, Color cloth);
/// Somebody's ancestor, who watches.
void Portrait(Pen pen, Color canvas);
/// Fills the corner below and to the right of the origin.
void Cobweb(Pen pen, float size);
void Shelf(Pen pen, float width, Color wood);
/// The scalloped hem of a tent, hanging from the origin.
void Valance(Pen pen, float width, const Colours& stripes);

/// Strung along x in sagging swags, centred on the origin.
void Bunting(Pen pen, float width, const Colours& colours);
void FairyLights(Pen pen, float width, const Colours& colours);

}  // namespace Content::Scenery
