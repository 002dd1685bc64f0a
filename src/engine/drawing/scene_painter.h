#pragma once

#include "engine/drawing/atlas.h"
#include "engine/drawing/quad_batch.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/mesh_renderer.h"

namespace Engine {

/// What one camera sees.
struct View {
    explicit View(const Camera& camera);

    bool Sees(const Sphere& sphere) const;

    Mat4 ViewProjection;
    Vec3 Eye;
    Quat Rotation;
    std::array<Plane, 4> Sides;
};

/// Draws meshes, their halos, and particles. Every visible piece is moved into one stream on the processor, so a
/// whole crowd of jointed figures and the scenery around them make a single draw call.
class ScenePainter {
public:
    ScenePainter(const std::string& shaderFolder, Atlas& atlas, QuadBatch& quads, Gl::DrawCount& count);

    /// First; it also notes what the other passes will draw.
    void DrawSolids(const View& view);
    void AddFloorHalos();
    void DrawSeeThrough(const View& view);
    void AddGlowsAndParticles(const View& view);

private:
    struct Vertex {
        Vec3 Position;
        Vec3 Normal;
        float Emission;
        Gl::Bytes Colour;
    };

    void AddMesh(const MeshRenderer& renderer, const View& view);
    void AddPiece(const MeshRenderer& renderer, const Mesh& mesh, const Mesh::Piece& piece);
    void AddHalo(const Halo& halo, const Vec3& position, const Quat& facing);
    void Flush(const View& view);

    Gl::Program _program;
    Gl::Stream _stream;
    Atlas& _atlas;
    QuadBatch& _quads;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<const MeshRenderer*> _seeThrough;
    std::vector<Halo> _halos;
};

}  // namespace Engine
