/*
 * Gathers quads and loose triangle corners and sends them in one draw whenever the texture
 * changes, a new batch begins or Flush is called, so callers must flush before they change blend
 * or depth state.
 */
#include "engine/drawing/quad_batch.h"

namespace Engine {

QuadBatch::QuadBatch(const std::string& shaderFolder, Gl::DrawCount& count)
    : _program(shaderFolder + "/sprite"), _stream({3, 2}, count) {}

void QuadBatch::Begin(const Mat4& viewProjection, GLuint texture) {
    Flush();
    _viewProjection = viewProjection;
    _texture = texture;
}

void QuadBatch::SetTexture(GLuint texture) {
    // Begin draws the pending quads with their old texture before taking the new one.
    if (texture != _texture) Begin(_viewProjection, texture);
}

void QuadBatch::Add(const Mat4& pose, const Area& quad, const Area& texels, Gl::Bytes colour) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        _vertices.push_back(
            {pose * Vec4(quad.Min + quad.Size() * corner, 0, 1), texels.Min + texels.Size() * corner, colour});
    }
    // Both triangles share the diagonal from corner 0 to corner 2.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + corner);
}

void QuadBatch::AddCorner(const Vertex& vertex) {
    _indices.push_back(static_cast<std::uint32_t>(_vertices.size()));
    _vertices.push_back(vertex);
}

void QuadBatch::Flush() {
    if (_indices.empty()) return;
    _program.Use(_viewProjection);
    glBindTexture(GL_TEXTURE_2D, _texture);
    _stream.Draw(std::as_bytes(std::span(_vertices)), _indices);
    _vertices.clear();
    _indices.clear();
}

}  // namespace Engine
