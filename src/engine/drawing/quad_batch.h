#pragma once

#include <vector>

#include "engine/core/area.h"
#include "engine/drawing/gl.h"

namespace Engine {

/// Collects textured quads, and draws as many as share a texture in one call.
class QuadBatch {
public:
    struct Vertex {
        Vec3 Position;
        Vec2 Texel;
        Gl::Bytes Colour;
    };

    QuadBatch(const std::string& shaderFolder, Gl::DrawCount& count);

    /// Blending is premultiplied, so a colour that keeps no opacity adds light.
    static Gl::Bytes Covering(const Color& colour) { return Gl::ToBytes(colour.WithAlpha(1) * colour.A); }
    static Gl::Bytes Adding(const Color& colour) { return Gl::ToBytes(colour.WithAlpha(0) * colour.A); }

    void Begin(const Mat4& viewProjection, GLuint texture);
    void SetTexture(GLuint texture);
    /// `quad` lies in the x and y of `pose`.
    void Add(const Mat4& pose, const Area& quad, const Area& texels, Gl::Bytes colour);
    void AddCorner(const Vertex& vertex);
    void Flush();

private:
    Gl::Program _program;
    Gl::Stream _stream;
    Mat4 _viewProjection;
    GLuint _texture = 0;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace Engine
