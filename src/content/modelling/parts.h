#pragma once

#include "content/palette.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/rendering/model.h"
#include "engine/scene/scene_object.h"

// What the models share. Everything here looks towards +z.
namespace Content {

using Pen = const MeshBuilder&;

/// A child that shows a model.
SceneObject& AddPart(SceneObject& parent, std::string name, const Vec3& position, SharedModel model);
SceneObject& AddPart(SceneObject& parent, std::string name, const Vec3& position, Model::Sculpt sculpt);

/// A pen whose discs, rings, domes and cylinders look forwards instead of up.
MeshBuilder Forwards(Pen pen, const Vec3& position);
/// A pen whose discs, rings and cylinders lie like wheels.
MeshBuilder Sideways(Pen pen, const Vec3& position);
/// A pen on the skin of a ball, `yaw` degrees to the right and `lift` degrees up, with +z pointing outwards.
MeshBuilder OnBall(Pen pen, const Vec3& center, float radius, float yaw, float lift);

/// A ball of few triangles, for what is small.
void Bead(Pen pen, const Vec3& center, Extent radii, Paint paint);
void Spike(Pen pen, const Vec3& base, const Vec3& tip, float radius, Paint paint);
/// One-sided: an oval and a rectangle.
void Spot(Pen pen, const Vec3& center, const Vec2& radii, Paint paint);
void Plate(Pen pen, const Vec3& center, const Vec2& size, Paint paint);
/// A row of teeth along x that point up, or down for a negative length.
void Teeth(Pen pen, const Vec3& center, int count, float width, float length, Paint paint = Palette::Snow);
/// With `roll` 180 it is a frown, or a laughing eye.
void Smile(Pen pen, const Vec3& center, float radius, float thickness, Paint paint, float roll = 0);

std::vector<Vec2> StarOutline(float radius, int points = 5, float innerShare = 0.48f);
/// A rectangle standing on y = 0 whose top is a half circle.
std::vector<Vec2> ArchOutline(float width, float height);
/// The right wing of a bat, from its root.
std::vector<Vec2> WingOutline(float span);

/// At the pen's origin.
void Eye(Pen pen, float radius, float pupilShare = 0.5f, Paint white = Glowing(Palette::Snow, 0.6f));
/// A pair of slanted, shining eyes, `gap` to either side.
void EvilEyes(Pen pen, const Vec3& center, float gap, float size, Color colour);
/// These two have a radius of 1 round the pen's origin, and look a little upwards, at the camera.
void Skull(Pen pen, Color eyes = Palette::Slime);
void JackOLantern(Pen pen);
/// Stands on the pen's origin.
void Candle(Pen pen, float height, float radius = 0.07f, Color flame = Palette::Flame);
void TopHat(Pen pen, Color felt, Color band);
/// With a wingspan of 2 round the pen's origin.
void Bat(Pen pen, Color colour);
/// In the plane of x = 0, round the pen's origin.
void Wheel(Pen pen, float radius, float thickness, Paint tyre, Paint spokes);

}  // namespace Content
