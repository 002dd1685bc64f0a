#pragma once

#include <functional>
#include <vector>

#include "engine/rendering/mesh.h"

namespace Engine {

/// Three sizes, or one for all.
struct Extent {
    Extent(double all) : Size(static_cast<float>(all)) {}
    Extent(double x, double y, double z) : Size(x, y, z) {}

    Vec3 Size;
};

/// A pen that adds shapes to a mesh. `At`, `Both`, `Around` and `Row` give a new pen for the same mesh that is moved
/// or that draws several copies: `pen.Both().At({0.3, 1, 0}).Ball(...)` makes a pair of eyes.
class MeshBuilder {
public:
    using Self = const MeshBuilder&;

    explicit MeshBuilder(Mesh& mesh) : _mesh(&mesh), _frames{Mat4(1)} {}

    MeshBuilder At(const Vec3& position, const Vec3& turn = {}, Extent scale = 1) const;
    /// As given, and mirrored in x.
    MeshBuilder Both() const;
    /// Evenly round the y axis.
    MeshBuilder Around(int count) const;
    /// Centred on the pen's origin.
    MeshBuilder Row(int count, const Vec3& step) const;
    /// Multiplies the colour of every vertex by what `light` gives for its place in the mesh.
    MeshBuilder Lit(std::function<Color(const Vec3&)> light) const;

    /// Placed by their centre.
    Self Ball(const Vec3& center, Extent radii, Paint paint) const;
    Self Box(const Vec3& center, Extent size, Paint paint) const;
    /// A box with soft edges.
    Self Block(const Vec3& center, Extent size, Paint paint) const;
    /// A torus lying flat; less than a full turn starts at +x and bends towards +z.
    Self Ring(const Vec3& center, float radius, float thickness, Paint paint, float degrees = 360) const;

    /// Placed by the middle of their base.
    Self Dome(const Vec3& base, Extent radii, Paint paint) const;
    Self Cylinder(const Vec3& base, float radius, float height, Paint paint) const;
    Self Cone(const Vec3& base, float radius, float height, Paint paint) const;
    Self Taper(const Vec3& base, float lowRadius, float highRadius, float height, Paint paint) const;
    /// Spins (radius, height) points, given from the bottom up, round the y axis.
    Self Lathe(const Vec3& base, const std::vector<Vec2>& profile, Paint paint, int sides = 0) const;

    Self Rod(const Vec3& from, const Vec3& to, float radius, Paint paint) const;
    /// A rod with round ends.
    Self Capsule(const Vec3& from, const Vec3& to, float radius, Paint paint) const;
    /// Along points, thinning or thickening on the way.
    Self Tube(const std::vector<Vec3>& points, float firstRadius, float lastRadius, Paint paint) const;
    /// An (x, y) outline given depth along z. Every corner must be visible from the outline's middle.
    Self Slab(const Vec3& center, const std::vector<Vec2>& outline, float depth, Paint paint) const;

    /// One-sided: a tile and a disc look up, and a panel looks towards -z.
    Self Tile(const Vec3& center, const Vec2& size, Paint paint) const;
    Self Disc(const Vec3& center, float radius, Paint paint) const;
    Self Panel(const Vec3& center, const Vec2& size, Paint paint) const;
    /// A panel in the shape of an outline, as for a slab.
    Self Decal(const Vec3& center, const std::vector<Vec2>& outline, Paint paint) const;

    Self Shadow(float radius, const Vec3& center = {}) const;
    Self LightPool(const Vec3& center, float radius, Color colour, float flicker = 0) const;
    Self Glow(const Vec3& center, float radius, Color colour, float flicker = 0) const;

private:
    struct Surface;

    Self Add(const Surface& surface, Paint paint) const;
    Self Add(Halo halo) const;
    MeshBuilder Repeated(const std::vector<Mat4>& copies) const;
    Mesh::Piece& PieceNear(const Vec3& point) const;

    Mesh* _mesh;
    std::vector<Mat4> _frames;
    std::function<Color(const Vec3&)> _light;
};

}  // namespace Engine
