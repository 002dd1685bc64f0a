/*
 * Models meshes from simple shapes. Each shape fills a `Surface` in local coordinates, and `Add`
 * writes one copy of it to the mesh for each of the pen's frames, colouring it, turning its
 * triangles to the front and grouping it into pieces. `At`, `Both`, `Around` and `Row` return a
 * new pen with more or other frames, and `Lit` one with another light; the pen they are called on
 * stays as it was, yet all write to the same mesh. Round shapes are mostly profiles that `Revolve`
 * turns about the y axis.
 */
#include "engine/rendering/mesh_builder.h"

#include <algorithm>
#include <cmath>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace Engine {
namespace {

// Measured from a piece's first vertex to the first point of the next shape, so a piece itself can
// reach further.
constexpr float PieceReach = 3;
/// Neighbouring faces whose normals agree less than this meet in a sharp edge.
constexpr float SmoothAbove = 0.45f;

int SidesFor(float radius) {
    // Radius 0.2 gives 5 + 3.4, so 8 sides; radius 1 would give 22 but is held to 15, and radius
    // 1.2 would give 25 and is held to 24.
    return std::clamp(RoundToInt(5 + radius * 17), 5, radius > 1 ? 24 : 15);
}

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

float Share(std::size_t step, std::size_t steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

/// Points of a circle from one latitude to another, as a lathe's profile.
std::vector<Vec2> Arc(float fromDegrees, float toDegrees, std::size_t steps, float radius = 1, Vec2 center = {}) {
    std::vector<Vec2> points;
    // Both ends are included: 0 to 90 degrees in 2 steps gives points at 0, 45 and 90. `steps`
    // must not be 0, as `Share` divides by it.
    for (std::size_t i = 0; i <= steps; ++i) {
        points.push_back(center + radius * OnCircle(Radians(Lerp(fromDegrees, toDegrees, Share(i, steps)))));
    }
    return points;
}

Vec2 MiddleOf(const std::vector<Vec2>& outline) {
    Vec2 middle;
    for (const Vec2& corner : outline) middle += corner / static_cast<float>(outline.size());
    return middle;
}

/// Pitch and yaw that turn +y along `direction`.
Vec3 UprightAlong(const Vec3& direction) {
    // For a direction along +x the pitch is 90, which lays +y onto +z, and the yaw is 90, which
    // turns +z to +x.
    return {Degrees(std::atan2(std::hypot(direction.x, direction.z), direction.y)),
            Degrees(std::atan2(direction.x, direction.z)), 0};
}

}  // namespace

/// A shape before it is placed. The normals decide which side of a triangle is its front.
struct MeshBuilder::Surface {
    std::uint32_t AddPoint(const Vec3& position, const Vec3& normal) {
        Positions.push_back(position);
        Normals.push_back(normal);
        return static_cast<std::uint32_t>(Positions.size() - 1);
    }

    // The corners go around the quad in either sense, as `Add` settles which way each triangle
    // faces.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Indices.insert(Indices.end(), {a, b, c, a, c, d});
    }

    // `across` and `along` reach from the center to the edges, so they are half the face's size.
    void AddFace(const Vec3& center, const Vec3& across, const Vec3& along, const Vec3& normal) {
        const std::uint32_t first = AddPoint(center - across - along, normal);
        for (const Vec3& corner : {across - along, across + along, along - across}) AddPoint(center + corner, normal);
        AddQuad(first, first + 1, first + 2, first + 3);
    }

    /// Joins the last two rings of `count` points.
    void Stitch(std::uint32_t count, bool isClosed) {
        const auto upper = static_cast<std::uint32_t>(Positions.size()) - count;
        // A closed ring of 4 points gets 4 quads, the last one leading from point 3 back to point
        // 0; an open one gets 3.
        for (std::uint32_t i = 0; i < (isClosed ? count : count - 1); ++i) {
            const std::uint32_t next = (i + 1) % count;
            AddQuad(upper - count + i, upper - count + next, upper + next, upper + i);
        }
    }

    // In a profile x is the distance from the axis and y the height. A partial turn needs one more
    // point in each ring than it has sides, because its end does not meet its start.
    void Revolve(const std::vector<Vec2>& profile, std::uint32_t sides, float degrees = 360) {
        const bool isClosed = degrees >= 360;
        const std::uint32_t count = isClosed ? sides : sides + 1;
        const auto addRing = [&](const Vec2& point, const Vec2& normal) {
            for (std::uint32_t i = 0; i < count; ++i) {
                const Vec2 out = OnCircle(Radians(degrees) * Share(i, sides));
                AddPoint({out.x * point.x, point.y, out.y * point.x}, {out.x * normal.x, normal.y, out.y * normal.x});
            }
        };
        const auto normalOf = [&](std::size_t edge) {
            const Vec2 along = Normalized(profile[edge + 1] - profile[edge]);
            // The normal lies to the right of the profile's direction: an edge going up, (0, 1),
            // faces outwards with (1, 0), and one going in to the axis, (-1, 0), faces up. The
            // order of a profile's points therefore decides which side is the front.
            return Vec2(along.y, -along.x);
        };
        bool startsSharp = true;
        for (std::size_t edge = 0; edge + 1 < profile.size(); ++edge) {
            const Vec2 normal = normalOf(edge);
            if (startsSharp) addRing(profile[edge], normal);
            // At a sharp edge the ring is added twice, once with the normal of each face; at a
            // smooth one both faces share a ring with the summed normal. A cylinder's bottom and
            // side have a dot product of 0 and stay sharp, while faces 45 degrees apart have 0.71
            // and blend. The last edge is tested first, so that `normalOf` never reads past the
            // profile.
            startsSharp = edge + 2 == profile.size() || glm::dot(normal, normalOf(edge + 1)) < SmoothAbove;
            addRing(profile[edge + 1], startsSharp ? normal : normal + normalOf(edge + 1));
            Stitch(count, isClosed);
        }
    }

    std::vector<Vec3> Positions;
    std::vector<Vec3> Normals;
    std::vector<std::uint32_t> Indices;
};

// Each copy is placed inside each existing frame, so 2 frames and 3 copies make 6. With the copy
// on the right of the product, the latest call in a chain acts on the shape first.
MeshBuilder MeshBuilder::Repeated(const std::vector<Mat4>& copies) const {
    MeshBuilder pen(*_mesh);
    pen._light = _light;
    pen._frames.clear();
    for (const Mat4& frame : _frames) {
        for (const Mat4& copy : copies) pen._frames.push_back(frame * copy);
    }
    return pen;
}

MeshBuilder MeshBuilder::At(const Vec3& position, const Vec3& turn, Extent scale) const {
    return Repeated({Compose(position, Euler(turn), scale.Size)});
}

// The plain copy and its mirror image in x. Mirroring reverses the triangles, which `Add` puts
// right by their normals.
MeshBuilder MeshBuilder::Both() const {
    return Repeated({Mat4(1), Compose({}, {}, {-1, 1, 1})});
}

// The first copy stays unturned: 4 copies stand at 0, 90, 180 and 270 degrees. A count of 0 leaves
// a pen that draws nothing.
MeshBuilder MeshBuilder::Around(int count) const {
    std::vector<Mat4> copies;
    for (int i = 0; i < count; ++i) copies.push_back(Compose({}, Euler(0, 360 * Share(i, count), 0), Vec3(1)));
    return Repeated(copies);
}

MeshBuilder MeshBuilder::Row(int count, const Vec3& step) const {
    std::vector<Mat4> copies;
    // Centres the row on the pen's origin: 3 copies stand at -1, 0 and 1 steps, and 2 at -0.5 and
    // 0.5.
    for (int i = 0; i < count; ++i)
        copies.push_back(Compose(step * static_cast<float>(2 * i + 1 - count) / 2.f, {}, Vec3(1)));
    return Repeated(copies);
}

// The light is asked with each vertex's placed position and multiplies its colour. It replaces an
// earlier light instead of adding to it.
MeshBuilder MeshBuilder::Lit(std::function<Color(const Vec3&)> light) const {
    MeshBuilder pen = *this;
    pen._light = std::move(light);
    return pen;
}

Mesh::Piece& MeshBuilder::PieceNear(const Vec3& point) const {
    auto& pieces = _mesh->Pieces;
    // Only the latest piece is considered, so shapes share a piece when they are added one after
    // another as well as close together.
    if (pieces.empty() || Distance(_mesh->Vertices[pieces.back().FirstVertex].Position, point) > PieceReach) {
        pieces.push_back({.FirstVertex = static_cast<std::uint32_t>(_mesh->Vertices.size()),
                          .FirstIndex = static_cast<std::uint32_t>(_mesh->Indices.size())});
    }
    return pieces.back();
}

MeshBuilder::Self MeshBuilder::Add(const Surface& surface, Paint paint) const {
    for (const Mat4& frame : _frames) {
        // The surface must have at least one point, as its first decides the piece.
        Mesh::Piece& piece = PieceNear(frame * Vec4(surface.Positions.front(), 1));
        // The inverse transpose keeps normals square to their faces under uneven scale, where the
        // frame itself would tilt them. It changes their length, so they are normalized below, and
        // a scale of 0 has no inverse.
        const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(frame)));
        for (std::size_t i = 0; i < surface.Positions.size(); ++i) {
            const Vec3 position = frame * Vec4(surface.Positions[i], 1);
            const Color colour = _light ? paint.Colour * _light(position) : paint.Colour;
            _mesh->Vertices.push_back({position, Normalized(turn * surface.Normals[i]), colour, paint.Emission});
        }
        // Taken only after the vertices are in, since adding them may move the array. The piece's
        // count is not raised yet, so this is the first vertex of the new shape.
        const Mesh::Vertex* placed = &_mesh->Vertices[piece.FirstVertex + piece.VertexCount];
        for (std::size_t i = 0; i < surface.Indices.size(); i += 3) {
            std::uint32_t a = surface.Indices[i], b = surface.Indices[i + 1], c = surface.Indices[i + 2];
            const Vec3 facing =
                glm::cross(placed[b].Position - placed[a].Position, placed[c].Position - placed[a].Position);
            // Drops triangles without area, such as those where a ring shrinks to a point on the
            // axis.
            if (SquaredLength(facing) < 1e-13f) continue;
            // A triangle that faces against its normals has two corners swapped.
            if (glm::dot(facing, placed[a].Normal + placed[b].Normal + placed[c].Normal) < 0) std::swap(b, c);
            // Indices count from the piece's first vertex: if the piece already holds 100
            // vertices, corner 5 is stored as 105.
            for (const std::uint32_t corner : {a, b, c}) _mesh->Indices.push_back(piece.VertexCount + corner);
            piece.IndexCount += 3;
        }
        piece.VertexCount += static_cast<std::uint32_t>(surface.Positions.size());
    }
    return *this;
}

MeshBuilder::Self MeshBuilder::Lathe(const Vec3& base, const std::vector<Vec2>& profile, Paint paint, int sides) const {
    Surface surface;
    // Without a given number of sides, the widest point of the profile sets it. The pen's scale
    // plays no part in that.
    surface.Revolve(profile, sides > 0 ? sides : SidesFor(std::ranges::max(profile, {}, [](Vec2 p) { return p.x; }).x));
    At(base).Add(surface, paint);
    return *this;
}

MeshBuilder::Self MeshBuilder::Ball(const Vec3& center, Extent radii, Paint paint) const {
    // The profile has radius 1 and is scaled by the pen, so the sides are worked out from the real
    // size. A radius of 0.2 gives `SidesFor(0.25)`, which is 9 sides, and 9 / 2 + 1 = 5 steps from
    // pole to pole.
    const int sides = SidesFor(std::max({radii.Size.x, radii.Size.y, radii.Size.z}) + 0.05f);
    At(center, {}, radii).Lathe({}, Arc(-90, 90, sides / 2 + 1), paint, sides);
    return *this;
}

// The upper half of a ball, left open below.
MeshBuilder::Self MeshBuilder::Dome(const Vec3& base, Extent radii, Paint paint) const {
    const int sides = SidesFor(std::max(radii.Size.x, radii.Size.z));
    At(base, {}, radii).Lathe({}, Arc(0, 90, sides / 4 + 1), paint, sides);
    return *this;
}

MeshBuilder::Self MeshBuilder::Taper(const Vec3& base, float lowRadius, float highRadius, float height,
                                     Paint paint) const {
    // Starting and ending on the axis closes both ends with flat lids.
    return Lathe(base, {{0, 0}, {lowRadius, 0}, {highRadius, height}, {0, height}}, paint);
}

MeshBuilder::Self MeshBuilder::Cylinder(const Vec3& base, float radius, float height, Paint paint) const {
    return Taper(base, radius, radius, height, paint);
}

MeshBuilder::Self MeshBuilder::Cone(const Vec3& base, float radius, float height, Paint paint) const {
    return Lathe(base, {{0, 0}, {radius, 0}, {0, height}}, paint);
}

MeshBuilder::Self MeshBuilder::Disc(const Vec3& center, float radius, Paint paint) const {
    // Running from the rim inwards makes the face look up.
    return Lathe(center, {{radius, 0}, {0, 0}}, paint, 2 * SidesFor(radius));
}

MeshBuilder::Self MeshBuilder::Ring(const Vec3& center, float radius, float thickness, Paint paint,
                                    float degrees) const {
    Surface surface;
    // A part of a ring gets its share of the sides but no fewer than 4: radius 1 has 15 + 1 = 16
    // for the full turn and 8 for 180 degrees.
    const int sides = std::max(4, RoundToInt(static_cast<float>(SidesFor(radius) + 1) * degrees / 360));
    // The profile is a small circle set off from the axis by `radius`. It begins and ends at its
    // lowest point, which puts the unsmoothed seam underneath.
    surface.Revolve(Arc(-90, 270, thickness < 0.06f ? 4 : 6, thickness, {radius, 0}), sides, degrees);
    At(center).Add(surface, paint);
    return *this;
}

MeshBuilder::Self MeshBuilder::Rod(const Vec3& from, const Vec3& to, float radius, Paint paint) const {
    const float length = Distance(from, to);
    // The side only: both ends stay open.
    At(from, UprightAlong(to - from)).Lathe({}, {{radius, 0}, {radius, length}}, paint);
    return *this;
}

MeshBuilder::Self MeshBuilder::Capsule(const Vec3& from, const Vec3& to, float radius, Paint paint) const {
    const std::size_t steps = radius < 0.2f ? 2 : 3;
    std::vector<Vec2> profile = Arc(-90, 0, steps, radius);
    // The straight side needs no points of its own, as it joins the end of the lower arc to the
    // start of the upper one.
    for (const Vec2& point : Arc(0, 90, steps, radius, {0, Distance(from, to)})) profile.push_back(point);
    At(from, UprightAlong(to - from)).Lathe({}, profile, paint);
    return *this;
}

MeshBuilder::Self MeshBuilder::Tube(const std::vector<Vec3>& points, float firstRadius, float lastRadius,
                                    Paint paint) const {
    Surface surface;
    const std::uint32_t sides = SidesFor(std::max(firstRadius, lastRadius));
    // An arbitrary start for the ring's first direction. The path must not begin parallel to it,
    // or nothing would be left once the part along the path is taken away.
    Vec3 across = Normalized(Vec3(0.31f, 0.17f, 0.93f));
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Inner points take their direction from both neighbours, and the two ends from their only
        // one. The path needs at least two points.
        const Vec3 along = Normalized(points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]);
        // Each ring's direction comes from the one before, less its part along the path, so
        // neighbouring rings line up and the tube does not twist.
        across = Normalized(across - along * glm::dot(across, along));
        const float radius = Lerp(firstRadius, lastRadius, Share(i, points.size() - 1));
        for (std::uint32_t side = 0; side < sides; ++side) {
            const Vec3 out = AngleAxis(360 * Share(side, sides), along) * across;
            surface.AddPoint(points[i] + out * radius, out);
        }
        if (i > 0) surface.Stitch(sides, true);
    }
    return Add(surface, paint);
}

MeshBuilder::Self MeshBuilder::Box(const Vec3& center, Extent size, Paint paint) const {
    Surface surface;
    // Column 0 is (x / 2, 0, 0) and so on: each reaches from the center to a face, and serves as
    // that face's normal too.
    const glm::mat3 half(Compose({}, {}, size.Size / 2.f));
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            surface.AddFace(center + half[axis] * side, half[(axis + 1) % 3], half[(axis + 2) % 3], half[axis] * side);
        }
    }
    return Add(surface, paint);
}

MeshBuilder::Self MeshBuilder::Block(const Vec3& center, Extent size, Paint paint) const {
    const Vec3 half = size.Size / 2.f;
    // At most 0.4 of the smallest half size, so opposite bevels never meet: a cube of size 1 gets
    // 0.12, and one of size 0.2 gets 0.4 * 0.1 = 0.04.
    const float bevel = std::min(0.12f, 0.4f * std::min({half.x, half.y, half.z}));
    Surface surface;
    // Four rings of eight points: the bottom's rim, the lower and upper ends of the sides, and the top's rim.
    for (const auto& [height, isRim] : {std::pair(-1.f, true), {-1.f, false}, {1.f, false}, {1.f, true}}) {
        for (int i = 0; i < 8; ++i) {
            // Each corner has two points, one for each side that meets there. Points 1 and 2
            // belong to different corners but to the same side, so the quad between them is flat,
            // while the one between 0 and 1 bevels the corner.
            const Vec2 corner = glm::sign(OnCircle(Radians(45 + 90 * static_cast<float>(i / 2))));
            const Vec2 side = glm::round(OnCircle(Radians(90 * static_cast<float>((i + 1) / 2))));
            const Vec3 normal = isRim ? Vec3(0, height, 0) : Vec3(side.x, 0, side.y);
            surface.AddPoint(center + Vec3(corner.x, height, corner.y) * (half - bevel) + normal * bevel, normal);
        }
        if (surface.Positions.size() > 8) surface.Stitch(8, true);
    }
    // Every second point of a rim is a new corner. The bottom's rim starts at 0 and the top's at 3
    // * 8 = 24.
    surface.AddQuad(0, 2, 4, 6);
    surface.AddQuad(24, 26, 28, 30);
    return Add(surface, paint);
}

MeshBuilder::Self MeshBuilder::Slab(const Vec3& center, const std::vector<Vec2>& outline, float depth,
                                    Paint paint) const {
    const Vec2 middle = MiddleOf(outline);
    Surface surface;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        for (const float side : {-1.f, 1.f}) {
            // Both faces are fans around the middle, so each edge must be visible from there.
            for (const Vec2& corner : {middle, from, to}) {
                surface.Indices.push_back(surface.AddPoint(center + Vec3(corner, side * depth / 2), {0, 0, side}));
            }
        }
        Vec2 out(to.y - from.y, from.x - to.x);
        // Turns the normal away from the middle, so the outline may run either way round.
        if (glm::dot(out, from - middle) < 0) out = -out;
        surface.AddFace(center + Vec3((from + to) / 2.f, 0), {(to - from) / 2.f, 0}, {0, 0, depth / 2}, {out, 0});
    }
    return Add(surface, paint);
}

MeshBuilder::Self MeshBuilder::Tile(const Vec3& center, const Vec2& size, Paint paint) const {
    Surface surface;
    // One face only, seen from above.
    surface.AddFace(center, {size.x / 2, 0, 0}, {0, 0, size.y / 2}, Axes::Up);
    return Add(surface, paint);
}

MeshBuilder::Self MeshBuilder::Panel(const Vec3& center, const Vec2& size, Paint paint) const {
    Surface surface;
    surface.AddFace(center, {size.x / 2, 0, 0}, {0, size.y / 2, 0}, -Axes::Forward);
    return Add(surface, paint);
}

MeshBuilder::Self MeshBuilder::Decal(const Vec3& center, const std::vector<Vec2>& outline, Paint paint) const {
    const auto count = static_cast<std::uint32_t>(outline.size());
    Surface surface;
    for (const Vec2& corner : outline) surface.AddPoint(center + Vec3(corner, 0), -Axes::Forward);
    if (count == 3) {
        surface.Indices = {0, 1, 2};
    } else {
        // The middle gets index `count`, right after the corners, and each edge makes a triangle
        // with it. A triangle needs no such point.
        surface.AddPoint(center + Vec3(MiddleOf(outline), 0), -Axes::Forward);
        for (std::uint32_t i = 0; i < count; ++i)
            surface.Indices.insert(surface.Indices.end(), {count, i, (i + 1) % count});
    }
    return Add(surface, paint);
}

MeshBuilder::Self MeshBuilder::Add(Halo halo) const {
    for (const Mat4& frame : _frames) {
        Halo& placed = _mesh->Halos.emplace_back(halo);
        placed.Position = frame * Vec4(halo.Position, 1);
        // The length of the frame's x axis stands for the whole scale, so a halo stays round under
        // uneven scale and a mirrored one keeps a positive radius.
        placed.Radius *= Length(Vec3(frame[0]));
    }
    return *this;
}

MeshBuilder::Self MeshBuilder::Shadow(float radius, const Vec3& center) const {
    return Add({Halo::Kind::Shadow, center, radius, Color::Hex(0x0a0418, 0.62f)});
}

MeshBuilder::Self MeshBuilder::LightPool(const Vec3& center, float radius, Color colour, float flicker) const {
    return Add({Halo::Kind::Pool, center, radius, colour, flicker});
}

MeshBuilder::Self MeshBuilder::Glow(const Vec3& center, float radius, Color colour, float flicker) const {
    return Add({Halo::Kind::Glow, center, radius, colour, flicker});
}

}  // namespace Engine
