/*
 * Small building blocks from which larger models are put together, all drawn through a pen that
 * carries a position, a rotation and a scale. Three helpers only return a moved or turned pen,
 * others return outlines for flat shapes, and the rest draw, often by calling each other: a skull
 * is made of beads, spots and plates. Since a pen is passed as const and each change yields a new
 * one, a helper never disturbs its caller's pen.
 */
#include "content/modelling/parts.h"

#include <cmath>

namespace Content {

using namespace Palette;

SceneObject& AddPart(SceneObject& parent, std::string name, const Vec3& position, SharedModel model) {
    SceneObject& part = parent.AddChild(std::move(name), position);
    part.Add<MeshRenderer>(std::move(model));
    return part;
}

SceneObject& AddPart(SceneObject& parent, std::string name, const Vec3& position, Model::Sculpt sculpt) {
    return AddPart(parent, std::move(name), position, Model::Of(std::move(sculpt)));
}

MeshBuilder Forwards(Pen pen, const Vec3& position) {
    return pen.At(position, {90, 0, 0});
}

MeshBuilder Sideways(Pen pen, const Vec3& position) {
    return pen.At(position, {0, 0, -90});
}

// Turns first and then steps outwards along the turned z axis, so the order of the two calls
// matters. The lift is negated because a positive turn about x tips the pen down.
MeshBuilder OnBall(Pen pen, const Vec3& center, float radius, float yaw, float lift) {
    return pen.At(center, {-lift, yaw, 0}).At({0, 0, radius});
}

void Bead(Pen pen, const Vec3& center, Extent radii, Paint paint) {
    // The profile stays close to a unit circle, and the scale of the pen stretches it to the
    // wanted radii.
    pen.At(center, {}, radii).Lathe({}, {{0, -1}, {0.92, -0.45}, {0.92, 0.45}, {0, 1}}, paint, 6);
}

void Spike(Pen pen, const Vec3& base, const Vec3& tip, float radius, Paint paint) {
    pen.Tube({base, tip}, radius, 0, paint);
}

void Spot(Pen pen, const Vec3& center, const Vec2& radii, Paint paint) {
    // Small ovals get by with half the sides. The pen is tipped forwards, so the oval's height
    // goes into the z scale, not y.
    const int sides = std::max(radii.x, radii.y) < 0.16f ? 8 : 16;
    pen.At(center, {90, 0, 0}, {radii.x, 1, radii.y}).Lathe({}, {{1, 0}, {0, 0}}, paint, sides);
}

void Plate(Pen pen, const Vec3& center, const Vec2& size, Paint paint) {
    // A panel faces -z, hence the half turn.
    pen.At(center, {0, 180, 0}).Panel({}, size, paint);
}

void Teeth(Pen pen, const Vec3& center, int count, float width, float length, Paint paint) {
    const float step = width / static_cast<float>(count);
    // A negative length turns the row upside down, and the height then uses its absolute value.
    // With a width of 1 and 5 teeth, each has a step of 0.2 and a radius of 0.1.
    pen.At(center, {0, 0, length < 0 ? 180 : 0})
        .Row(count, {step, 0, 0})
        .Lathe({}, {{step / 2, 0}, {0, std::abs(length)}}, paint, 4);
}

void Smile(Pen pen, const Vec3& center, float radius, float thickness, Paint paint, float roll) {
    // The arc spans 150 degrees, 30 short of a half circle; rolling it back by 15 keeps both ends
    // level.
    pen.At(center, {0, 0, roll - 15}).At({}, {90, 0, 0}).Ring({}, radius, thickness, paint, 150);
}

std::vector<Vec2> StarOutline(float radius, int points, float innerShare) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = Pi * static_cast<float>(i) / static_cast<float>(points);
        // Even corners are tips and odd ones are notches. Five points give ten corners, 36 degrees
        // apart, starting with a tip at the top.
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius * (i % 2 == 0 ? 1 : innerShare));
    }
    return outline;
}

std::vector<Vec2> ArchOutline(float width, float height) {
    const float radius = width / 2;
    std::vector<Vec2> outline{{-radius, 0}, {radius, 0}};
    for (float degrees = 0; degrees <= 180; degrees += 30) {
        // The half circle starts at height minus radius, so the height includes it: an arch 2.6
        // wide and 3.4 high curves from 2.1 upwards. A height below half the width would put the
        // start of the curve under the base.
        outline.emplace_back(radius * std::cos(Radians(degrees)), height + radius * (std::sin(Radians(degrees)) - 1));
    }
    return outline;
}

std::vector<Vec2> WingOutline(float span) {
    std::vector<Vec2> outline{{0, 0.1},     {0.5, 0.5},    {1, 0.12},    {0.76, 0.08},
                              {0.68, -0.2}, {0.46, -0.04}, {0.3, -0.28}, {0, -0.12}};
    for (Vec2& corner : outline) corner *= span;
    return outline;
}

void Eye(Pen pen, float radius, float pupilShare, Paint white) {
    const float depth = radius * 0.45f;
    const float pupil = radius * pupilShare;
    pen.At({}, {90, 0, 0}, {radius, depth, radius * 1.15f}).Lathe({}, {{1, -0.4}, {0.8, 0.65}, {0, 1}}, white, 10);
    // Pupil and glint each sit slightly in front of the layer behind, or they would sink into the
    // white or flicker against it.
    Spot(pen, {0, 0, depth + 0.004f}, {pupil, pupil * 1.15f}, Glowing(Ink));
    Plate(pen, {pupil * 0.3f, pupil * 0.4f, depth + 0.012f}, Vec2(pupil * 0.5f), Glowing(Snow));
}

void EvilEyes(Pen pen, const Vec3& center, float gap, float size, Color colour) {
    // The mirror comes before the tilt, so the two eyes slant symmetrically.
    Bead(pen.At(center).Both().At({gap, 0, 0}, {0, 0, 24}), {}, {size * 1.15, size * 0.7, size * 0.6}, Glowing(colour));
    pen.Glow(center, 2 * (gap + size), colour.WithAlpha(0.3f), 0.3f);
}

void Skull(Pen pen, Color eyes) {
    const MeshBuilder head = pen.At({}, {-18, 0, 0});
    head.Lathe({}, {{0, -0.8}, {0.7, -0.62}, {0.98, -0.15}, {0.95, 0.35}, {0.6, 0.8}, {0, 0.97}}, Bone, 12);
    head.Block({0, -0.72, 0.42}, {1, 0.6, 0.9}, Bone);
    Plate(head.Row(3, {0.24, 0, 0}), {0, -0.8, 0.88}, {0.06, 0.34}, Ink);
    Bead(head, {0, -0.34, 0.88}, {0.12, 0.16, 0.08}, Ink);
    const MeshBuilder socket = OnBall(head.Both(), {}, 0.99f, 24, 4);
    Spot(socket, {}, {0.3, 0.33}, Glowing(Ink));
    Spot(socket, {0, 0, 0.02}, {0.13, 0.13}, Glowing(eyes));
}

void JackOLantern(Pen pen) {
    // Seven lobes stand round the middle; each reaches 0.42 + 0.6 = 1.02 outwards, which gives the
    // radius of about 1.
    pen.Around(7)
        .At({0, 0, 0.42}, {}, {0.55, 0.85, 0.6})
        .Lathe({}, {{0, -1}, {0.7, -0.75}, {1, -0.2}, {0.95, 0.35}, {0.6, 0.85}, {0, 1}}, Orange, 7);
    pen.Tube({{0, 0.6, 0}, {0, 1.05, 0}, {0.2, 1.25, 0}}, 0.18f, 0.1f, Moss);
    const Paint light = Glowing(Lemon);
    OnBall(pen.Both(), {}, 0.88f, 25, 24).Slab({}, {{-0.24, -0.16}, {0.22, -0.1}, {0.1, 0.24}}, 0.2f, light);
    const MeshBuilder mouth = OnBall(pen, {}, 0.92f, 0, -8);
    mouth.Slab({}, {{-0.56, 0.14}, {-0.3, -0.2}, {0.3, -0.2}, {0.56, 0.14}, {0, 0.04}}, 0.24f, light);
    Plate(mouth.Both(), {0.18, 0.03, 0.13}, {0.13, 0.16}, Orange);
    pen.Glow({0, 0.1, 0.7}, 1.3f, Orange.WithAlpha(0.3f), 0.5f);
}

void Candle(Pen pen, float height, float radius, Color flame) {
    pen.Cylinder({}, radius, height, Glowing(Bone, 0.4f));
    // The flame reaches 1.8 radii below this point, which is 1.6 radii above the wax, so its foot
    // dips in and leaves no gap.
    const Vec3 wick{0, height + radius * 1.6f, 0};
    Bead(pen, wick, {radius * 0.9, radius * 1.8, radius * 0.9}, Glowing(flame));
    pen.Glow(wick, radius * 7, flame.WithAlpha(0.5f), 0.5f);
}

void TopHat(Pen pen, Color felt, Color band) {
    pen.Lathe({}, {{0, 0}, {0.52, 0.02}, {0.52, 0.07}, {0.3, 0.07}, {0.36, 0.62}, {0, 0.62}}, felt);
    pen.Lathe({}, {{0.315, 0.07}, {0.335, 0.25}}, band, 14);
}

void Bat(Pen pen, Color colour) {
    Bead(pen, {}, {0.28, 0.32, 0.26}, colour);
    Spike(pen.Both(), {0.13, 0.18, 0}, {0.22, 0.52, 0}, 0.11f, colour);
    pen.Both().Slab({0.15, 0, 0}, WingOutline(0.85f), 0.04f, colour.Shaded(0.8f));
    Spot(pen.Both(), {0.1, 0.08, 0.25}, {0.065, 0.075}, Glowing(Lemon));
}

void Wheel(Pen pen, float radius, float thickness, Paint tyre, Paint spokes) {
    const MeshBuilder flat = Sideways(pen, {});
    // The ring's centre line is pulled in by the thickness, so that the tyre ends at the radius.
    // Three bars through the hub make six spokes.
    flat.Ring({}, radius - thickness, thickness, tyre);
    flat.Around(3).Box({}, {2 * (radius - thickness), thickness * 0.7, thickness * 0.7}, spokes);
    Bead(flat, {}, thickness * 1.5, spokes);
}

}  // namespace Content
