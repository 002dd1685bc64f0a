/*
 * Draws a camera's meshes, and adds halos and particles to the shared quad batch. DrawSolids must
 * come first: it empties the lists of see-through meshes and halos and fills them again for the
 * later passes. Mesh pieces in view are moved to world space and collected until Flush draws them
 * together. DrawSeeThrough may still add halos, so the glow pass has to follow it.
 */
#include "engine/drawing/scene_painter.h"

#include <algorithm>

#include <glm/mat3x3.hpp>

#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/rendering/model.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Above rugs and carpets.
constexpr float HaloHeight = 0.05f;
constexpr float ParticlePixels = 64;
// Reaches 1 to each side, so scaling it by a radius gives the full width.
const Area UnitQuad{{-1, -1}, {1, 1}};

// The first three columns are the scaled axes, so a scale of 1, 2 and 3 gives 3. Taking the
// largest keeps a bounding sphere big enough under uneven scaling.
float LargestScale(const Mat4& pose) {
    return std::sqrt(
        std::max({SquaredLength(Vec3(pose[0])), SquaredLength(Vec3(pose[1])), SquaredLength(Vec3(pose[2]))}));
}

/// Between 0 and 1, and different for each flame.
float Waver(const Vec3& position) {
    // The remainder is taken in double precision, because a large time in a float would make the
    // waver move in steps.
    const auto time = static_cast<float>(std::fmod(Time::Now(), 1000.0)) + position.x * 1.7f + position.z * 2.3f;
    // The two waves add at most 0.5 either way, which keeps the result in range.
    return 0.5f + 0.3f * std::sin(time * 9) + 0.2f * std::sin(time * 23);
}

}  // namespace

View::View(const Camera& camera)
    : ViewProjection(camera.ViewProjection()),
      Eye(camera.Object().Position()),
      Rotation(camera.Object().Rotation()),
      Sides(camera.SidePlanes()) {}

// A sphere fails only when it lies wholly behind one side: with a radius of 3, a distance of -2
// passes and -3 does not. Near a corner it may pass without being visible.
bool View::Sees(const Sphere& sphere) const {
    return std::ranges::all_of(
        Sides, [&](const Plane& side) { return side.SignedDistanceTo(sphere.Center) > -sphere.Radius; });
}

ScenePainter::ScenePainter(const std::string& shaderFolder, Atlas& atlas, QuadBatch& quads, Gl::DrawCount& count)
    : _program(shaderFolder + "/mesh"), _stream({3, 3, 1}, count), _atlas(atlas), _quads(quads) {}

void ScenePainter::DrawSolids(const View& view) {
    _seeThrough.clear();
    _halos.clear();
    const MeshRenderer* previous = nullptr;
    MeshRenderer::ForEach([&](const MeshRenderer& renderer) {
        // Thousands of banknotes may lie on the very same spot.
        const bool isRepeat = previous && previous->Shown == renderer.Shown &&
                              previous->Object().WorldMatrix() == renderer.Object().WorldMatrix();
        // Updated for skipped renderers too, so a long run of repeats is drawn once. Only
        // neighbours in the iteration are compared.
        previous = &renderer;
        if (isRepeat || renderer.Look.Opacity() <= 0) return;
        if (renderer.Look.RenderQueue >= Material::TransparentQueue) {
            _seeThrough.push_back(&renderer);
        } else {
            AddMesh(renderer, view);
        }
    });
    Flush(view);
}

void ScenePainter::DrawSeeThrough(const View& view) {
    // Blending needs the far things first. Within a queue the distance is negated, so 9 sorts as
    // -9, ahead of 2 as -2.
    std::ranges::sort(_seeThrough, {}, [&](const MeshRenderer* renderer) {
        return std::pair(renderer->Look.RenderQueue, -Distance(renderer->Object().Position(), view.Eye));
    });
    for (const MeshRenderer* renderer : _seeThrough) AddMesh(*renderer, view);
    Flush(view);
}

void ScenePainter::AddMesh(const MeshRenderer& renderer, const View& view) {
    const SceneObject& object = renderer.Object();
    const float scale = LargestScale(object.WorldMatrix());
    if (scale < 1e-3f) return;
    const Mesh& mesh = renderer.Shown->Built();
    for (const Mesh::Piece& piece : mesh.Pieces) {
        if (view.Sees({object.ToWorld(piece.Bounds.Center), piece.Bounds.Radius * scale}))
            AddPiece(renderer, mesh, piece);
    }
    // Taken by value, because the mesh's own halo must stay in local space for other objects and
    // frames.
    for (Halo halo : mesh.Halos) {
        halo.Position = object.ToWorld(halo.Position);
        halo.Radius *= scale;
        // Pools and shadows lie at floor height, however high their object is.
        if (halo.Type != Halo::Kind::Glow) halo.Position.y = HaloHeight;
        if (view.Sees({halo.Position, halo.Radius})) _halos.push_back(halo);
    }
}

void ScenePainter::AddPiece(const MeshRenderer& renderer, const Mesh& mesh, const Mesh::Piece& piece) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const std::uint32_t index : std::span(mesh.Indices).subspan(piece.FirstIndex, piece.IndexCount)) {
        // Indices count from the first vertex of the piece: with 100 vertices already collected,
        // index 2 becomes 102.
        _indices.push_back(first + index);
    }
    const glm::mat3 turn(renderer.Object().WorldMatrix());
    const Vec3 origin = renderer.Object().Position();
    const Color tint = renderer.Look.Tint.WithAlpha(renderer.Look.Opacity());
    // Half the full weight gives 0.5, and weights outside the usual range extrapolate. Blend
    // vertices are read at the same index as the plain ones, so both lists must match in length
    // and order.
    const float blend = mesh.BlendVertices.empty() ? 0 : renderer.BlendWeight / MeshRenderer::FullBlendWeight;
    for (std::uint32_t i = piece.FirstVertex; i < piece.FirstVertex + piece.VertexCount; ++i) {
        Mesh::Vertex vertex = mesh.Vertices[i];
        if (blend != 0) {
            vertex.Position = LerpUnclamped(vertex.Position, mesh.BlendVertices[i].Position, blend);
            vertex.Normal = LerpUnclamped(vertex.Normal, mesh.BlendVertices[i].Normal, blend);
            vertex.Colour = LerpUnclamped(vertex.Colour, mesh.BlendVertices[i].Colour, blend);
        }
        _vertices.push_back({turn * vertex.Position + origin, turn * vertex.Normal, vertex.Emission,
                             Gl::ToBytes(vertex.Colour * tint)});
    }
}

void ScenePainter::Flush(const View& view) {
    _program.Use(view.ViewProjection);
    _program.Set("eye", view.Eye);
    // Culling is on only for meshes; quads from the shared batch are drawn without it.
    glEnable(GL_CULL_FACE);
    _stream.Draw(std::as_bytes(std::span(_vertices)), _indices);
    glDisable(GL_CULL_FACE);
    _vertices.clear();
    _indices.clear();
}

void ScenePainter::AddHalo(const Halo& halo, const Vec3& position, const Quat& facing) {
    // Flicker only dims: 0.4 with a waver of 0.5 leaves 0.8 of the opacity. The waver uses the
    // halo's own place, not the shifted `position`, so a moving camera does not disturb its
    // rhythm.
    const Color colour = halo.Colour.WithAlpha(halo.Colour.A * (1 - halo.Flicker * Waver(halo.Position)));
    _quads.Add(Compose(position, facing, Vec3(halo.Radius)), UnitQuad, _atlas.Find(Sprite::Glow(), 0),
               halo.Type == Halo::Kind::Shadow ? QuadBatch::Covering(colour) : QuadBatch::Adding(colour));
}

void ScenePainter::AddFloorHalos() {
    const Quat flat = Euler(90, 0, 0);
    // Pools go first so that shadows darken the light on the floor instead of being lit over.
    for (const Halo::Kind kind : {Halo::Kind::Pool, Halo::Kind::Shadow}) {
        for (const Halo& halo : _halos) {
            if (halo.Type == kind) AddHalo(halo, halo.Position, flat);
        }
    }
}

void ScenePainter::AddGlowsAndParticles(const View& view) {
    for (const Halo& halo : _halos) {
        // Drawn a little nearer, so that the wall behind a lamp does not cut its glow in half.
        const Vec3 nearer = halo.Position + Normalized(view.Eye - halo.Position) * halo.Radius;
        // Glows turn with the camera, so they face it from any side.
        if (halo.Type == Halo::Kind::Glow) AddHalo(halo, nearer, view.Rotation);
    }
    ParticleSystem::ForEach([&](const ParticleSystem& system) {
        const Emitter& source = system.Source;
        for (const ParticleSystem::Particle& particle : system.Particles()) {
            const float age = particle.Age / particle.Life;
            const float radius = Lerp(source.Size.x, source.Size.y, age) / 2;
            if (!view.Sees({particle.Position, radius})) continue;
            const Quat facing =
                source.IsFlat ? Euler(90, particle.Angle, 0) : view.Rotation * Euler(0, 0, particle.Angle);
            // Fades in over the first twelfth of the life and out over the last third: at 0.05 the
            // factor is 0.6, at 0.9 it is 0.3.
            const Color colour =
                particle.Colour.WithAlpha(particle.Colour.A * Clamp01(std::min(age * 12, (1 - age) * 3)));
            _quads.Add(Compose(particle.Position, facing, Vec3(radius)), UnitQuad,
                       _atlas.Find(source.Picture, ParticlePixels),
                       source.IsAdditive ? QuadBatch::Adding(colour) : QuadBatch::Covering(colour));
        }
    });
}

}  // namespace Engine
