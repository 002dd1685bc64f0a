/*
 * Models the money and the furniture of the floor spots out of simple solids. Each function draws
 * through the pen it is given, and moved, turned, scaled or mirrored pens place the smaller models
 * inside larger ones. The banknote is reused in this way by the bundle, the case and the bag, so a
 * change to it shows in all of them. Surfaces that lie on one another are set slightly apart, so
 * that they do not flicker.
 */
#include "content/spots/spot_models.h"

#include "content/locations/floor_plan.h"

namespace Content::SpotModels {
namespace {

using namespace Palette;

constexpr Color Banknotes = Color::Hex(0x4fd862);

/// Upright, round the pen's origin.
void DollarSign(Pen pen, Paint paint) {
    pen.Tube(
        {{-0.13, 0.13, 0}, {0, 0.2, 0}, {0.14, 0.11, 0}, {0, 0, 0}, {-0.14, -0.11, 0}, {0, -0.2, 0}, {0.13, -0.13, 0}},
        0.045f, 0.045f, paint);
    pen.Rod({0, -0.3, 0}, {0, 0.3, 0}, 0.028f, paint);
}

void Barbell(Pen pen) {
    pen.Rod({-1.05, 0, 0}, {1.05, 0, 0}, 0.05f, Steel);
    JackOLantern(pen.Both().At({0.85, 0, 0}, {}, 0.34));
}

void Fingerpost(Pen pen, Color colour) {
    pen.Slab({}, {{-0.4, -0.16}, {0.55, -0.16}, {0.8, 0}, {0.55, 0.16}, {-0.4, 0.16}}, 0.08f, colour);
    pen.Box({0.15, 0, 0}, {0.65, 0.06, 0.1}, Snow);
}

void Teapot(Pen pen) {
    Bead(pen, {0, 0.2, 0}, {0.25, 0.21, 0.25}, Teal);
    Bead(pen, {0, 0.44, 0}, 0.06, Gold);
    pen.Tube({{0.2, 0.14, 0}, {0.34, 0.22, 0}, {0.42, 0.38, 0}}, 0.06f, 0.035f, Teal);
    Smile(pen, {-0.22, 0.22, 0}, 0.13f, 0.03f, Gold, -90);
}

}  // namespace

void Banknote(Pen pen) {
    const Vec3& size = BanknoteSize;
    pen.Box({0, size.y / 2, 0}, {size.x, size.y * 0.86, size.z}, Glowing(Banknotes.Shaded(0.72f), 0.3f));
    // The heights rise in small steps: the box ends at 0.130, this tile lies at 0.133 and the band
    // across it at 0.139.
    pen.Tile({0, size.y * 0.95, 0}, {size.x - 0.12, size.z - 0.12}, Glowing(Banknotes, 0.5f));
    pen.Tile({0, size.y * 0.99, 0}, {0.18, size.z}, Glowing(Bone, 0.5f));
    pen.Panel({0, size.y / 2, -size.z / 2 - 0.005}, {0.18, size.y}, Glowing(Bone, 0.3f));
}

void MoneyBundle(Pen pen) {
    for (const float layer : {0.f, 1.f, 2.f}) {
        // Layers lie at 0.03, 0.20 and 0.37, turned by -14, 0 and 14 degrees. The step of 0.17
        // just clears a note scaled by 1.25: the lowest band is at 0.203, and the next box starts
        // at 0.212.
        Banknote(pen.At({0, layer * 0.17f + 0.03f, 0}, {0, layer * 14 - 14, 0}, 1.25));
    }
    pen.LightPool({}, 1.2f, Banknotes.WithAlpha(0.35f));
}

void MoneyCase(Pen pen) {
    pen.Block({0, 0.22, 0}, {1.7, 0.44, 1.15}, Oak).Shadow(1.1f).LightPool({}, 1.9f, Gold.WithAlpha(0.4f));
    pen.Both().Box({0.5, 0.3, 0.58}, {0.2, 0.22, 0.06}, Gold);
    pen.At({0, 0.22, 0.58}).Ring({}, 0.22f, 0.045f, Walnut, 180);
    // The quarter turn makes the row's z axis run along the length of the case. Notes are 0.5
    // deep, so a step of 0.52 leaves 0.02 between them.
    Banknote(pen.At({0, 0.42, 0}, {0, 90, 0}).Row(3, {0, 0, 0.52}));
    Banknote(pen.At({0.1, 0.56, 0}, {0, 20, 0}));

    // The origin is near the top of the case's back edge and serves as the hinge. The plate and
    // the sign are drawn in the same frame, so they follow the lid when its angle changes.
    const MeshBuilder lid = pen.At({0, 0.42, -0.55}, {-22, 0, 0});
    lid.Block({0, 0.55, 0}, {1.7, 1.1, 0.18}, Oak);
    Plate(lid, {0, 0.55, 0.1}, {1.42, 0.84}, Wine);
    DollarSign(lid.At({0, 0.6, 0.12}), Glowing(Gold, 0.6f));
}

void MoneyBag(Pen pen) {
    pen.Lathe({}, {{0.3, 0}, {0.62, 0.14}, {0.7, 0.48}, {0.52, 0.88}, {0.2, 1.12}, {0.42, 1.42}, {0, 1.3}}, Sand);
    pen.Ring({0, 1.12, 0}, 0.22f, 0.06f, Red);
    // Three signs round the bag keep one in view from most sides. Between the heights 0.48 and
    // 0.88 the radius falls from 0.7 to 0.52, a slope of about 24 degrees, which the tilt matches.
    // At 0.7 the bag's radius is about 0.6, so 0.63 puts the sign just outside the cloth.
    DollarSign(pen.Around(3).At({0, 0.7, 0.63}, {-24, 0, 0}), Glowing(Moss, 0.3f));
    Banknote(pen.Both().At({0.12, 1.45, 0}, {0, 0, 65}, 0.6));
}

void Gym(Pen pen) {
    pen.Shadow(1.2f).LightPool({}, 1.8f, Magenta.WithAlpha(0.25f));
    pen.Both().Block({0.42, 0.07, 0}, {0.26, 0.14, 0.8}, Iron).Rod({0.42, 0, 0}, {0.42, 1.15, 0}, 0.07f, Magenta);
    pen.Block({0, 0.42, 0.05}, {0.7, 0.2, 0.75}, Wine);
    // The bar's radius is 0.05, so at 1.2 it rests on the posts, which end at 1.15.
    Barbell(pen.At({0, 1.2, 0.05}));
}

void StaffDesk(Pen pen) {
    pen.Shadow(1.3f).LightPool({}, 1.8f, Teal.WithAlpha(0.25f));
    pen.Block({0, 0.4, 0}, {1.9, 0.8, 0.75}, Oak).Block({0, 0.84, 0}, {2.15, 0.14, 0.95}, Pine);
    // The desk's front is at 0.375, so the plates stand 0.01 clear of it.
    Plate(pen.Both(), {0.46, 0.4, 0.385}, {0.7, 0.48}, Teal);
    pen.Cylinder({-0.68, 0.9, 0.12}, 0.24f, 0.05f, Iron).Dome({-0.68, 0.95, 0.12}, 0.2, Glowing(Gold, 0.3f));
    Bead(pen, {-0.68, 1.18, 0.12}, 0.05, Gold);
    const MeshBuilder ledger = pen.At({0.05, 0.93, 0.05}, {12, 0, 0});
    ledger.Box({}, {0.8, 0.05, 0.56}, Wine).Both().At({0.19, 0.05, 0}, {0, 0, -7}).Box({}, {0.35, 0.06, 0.48}, Bone);
    Candle(pen.At({0.78, 0.9, -0.1}), 0.4f, 0.09f);
}

void Signpost(Pen pen) {
    pen.Shadow(1.1f).LightPool({}, 1.8f, Sky.WithAlpha(0.25f));
    pen.Dome({}, {0.36, 0.2, 0.36}, Stone).Rod({}, {0, 2.3, 0}, 0.08f, Oak);
    Fingerpost(pen.At({0, 1.95, 0.1}, {-15, 0, 8}), Orange);
    // The turn of 175 degrees makes this board point the opposite way to the other two.
    Fingerpost(pen.At({0, 1.48, 0.1}, {-15, 0, 175}), Blue);
    Fingerpost(pen.At({0, 1.02, 0.1}, {-15, 0, -6}), Green);
    Bat(pen.At({0, 2.5, 0}, {}, 0.45), Plum);

    const MeshBuilder suitcase = pen.At({0, 0, 0.6}, {0, 15, 0});
    suitcase.Block({0, 0.3, 0}, {0.82, 0.6, 0.32}, Red).Both().Box({0.24, 0.3, 0}, {0.08, 0.62, 0.34}, Sand);
    Smile(suitcase, {0, 0.58, 0}, 0.15f, 0.035f, Walnut, 180);
}

void TeaCorner(Pen pen) {
    // Each smaller disc lies 0.01 above the larger one, or it would be hidden.
    pen.Disc({0, 0.03, 0}, 1.05f, Sand).Disc({0, 0.04, 0}, 0.92f, Moss).Disc({0, 0.05, 0}, 0.45f, Teal.Shaded(0.8f));
    const MeshBuilder table = pen.At({0, 0, FloorPlan::TeaTableAhead});
    table.Shadow(0.9f).LightPool({}, 1.8f, Flame.WithAlpha(0.2f));
    table.Lathe({}, {{0.35, 0}, {0.08, 0.12}, {0.08, 0.6}}, Oak, 8);
    // The scale makes the round top an oval, about 0.86 by 0.53 from the middle at its widest, and
    // leaves its height at 0.73, where the cups stand.
    table.At({}, {}, {1.3, 1, 0.8}).Lathe({}, {{0.66, 0.5}, {0.62, 0.72}, {0, 0.73}}, Bone, 12);
    Teapot(table.At({0, 0.72, 0}));
    table.Both().Taper({0.52, 0.73, 0.15}, 0.08f, 0.13f, 0.16f, Pink).Disc({0.52, 0.9, 0.15}, 0.1f, Walnut);
}

}  // namespace Content::SpotModels
