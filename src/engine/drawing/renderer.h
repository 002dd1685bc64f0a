#pragma once

#include <optional>

#include "engine/drawing/canvas_painter.h"

namespace Engine {

/// Draws the current run into a picture the size of its screen. It may outlive runs.
class Renderer {
public:
    explicit Renderer(const std::string& shaderFolder);

    void Draw();
    /// Valid after `Draw`.
    const Gl::Target& Picture() const { return *_screen; }
    const Gl::DrawCount& Count() const { return _count; }

private:
    const Gl::Target& TargetOf(const RenderTexture& texture);
    void DrawEverything();
    void DrawScene(const Camera& camera, const Gl::Target& target);
    void DrawDebugLayer(Vec2 screen);

    Gl::DrawCount _count;
    Atlas _atlas;
    QuadBatch _quads;
    ScenePainter _scene;
    CanvasPainter _canvases;
    std::optional<Gl::Target> _screen;
    std::optional<Gl::Target> _secondView;
    std::optional<Gl::Texture> _debugFont;
};

}  // namespace Engine
