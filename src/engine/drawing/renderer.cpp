/*
 * Composes a frame in layers: cameras with a render texture first, so that canvases can show their
 * picture, then the main camera or a black screen, then canvases and the debug layer. DrawScene
 * ends with the flat picture bound, blending on and depth testing off, and the flat layers rely on
 * that. All quads share one batch, which is flushed wherever the GL state or the order of layers
 * requires it.
 */
#include "engine/drawing/renderer.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <imgui.h>

#include "engine/debug/debug_layer.h"
#include "engine/run.h"

namespace Engine {
namespace {

const Gl::Target& Sized(std::optional<Gl::Target>& target, Vec2i size) {
    // A change of size destroys the old target, so references to it must not be kept across
    // frames.
    return target && target->Size() == size ? *target : target.emplace(size);
}

}  // namespace

Renderer::Renderer(const std::string& shaderFolder)
    : _quads(shaderFolder, _count),
      _scene(shaderFolder, _atlas, _quads, _count),
      _canvases(_atlas, _quads, [this](const RenderTexture& texture) { return TargetOf(texture).Picture(); }) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

// The game has one second camera at a time, so one picture serves every render texture.
const Gl::Target& Renderer::TargetOf(const RenderTexture& texture) {
    return Sized(_secondView, texture.Size);
}

void Renderer::Draw() {
    DrawEverything();
    // Otherwise whatever found no room in the atlas would be missing for a frame.
    if (_atlas.ClearIfFull()) DrawEverything();
}

void Renderer::DrawEverything() {
    // Reset here so that a repeated frame counts only its second pass.
    _count = {};
    Camera::ForEach([this](const Camera& camera) {
        if (camera.Target) DrawScene(camera, TargetOf(*camera.Target));
    });

    const Gl::Target& screen = Sized(_screen, Run::Current().ScreenSize());
    if (const Camera* camera = Camera::Main()) {
        DrawScene(*camera, screen);
        // The batch still holds this camera's view projection; the next Begin draws these quads.
        _canvases.AddInScene(Canvas::Space::OverWorld, View(*camera));
    } else {
        // Clears the screen and leaves the same state as DrawScene would.
        screen.BeginScene(Color::Black());
        screen.EndScene(false);
        glEnable(GL_BLEND);
    }
    const Vec2 size = screen.Size();
    _quads.Begin(glm::ortho(0.f, size.x, 0.f, size.y), _atlas.Texture());
    _canvases.AddOnScreen();
    DrawDebugLayer(size);
    _quads.Flush();
}

void Renderer::DrawScene(const Camera& camera, const Gl::Target& target) {
    const View view(camera);
    target.BeginScene(camera.Background);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _scene.DrawSolids(view);

    glEnable(GL_BLEND);
    // From here on things are hidden by solids but do not hide each other.
    glDepthMask(GL_FALSE);
    _quads.Begin(view.ViewProjection, _atlas.Texture());
    _scene.AddFloorHalos();
    _canvases.AddInScene(Canvas::Space::World, view);
    // See-through meshes use another stream, so what belongs beneath them must be drawn now.
    _quads.Flush();
    _scene.DrawSeeThrough(view);
    _scene.AddGlowsAndParticles(view);
    _quads.Flush();

    glDisable(GL_DEPTH_TEST);
    target.EndScene(camera.KeepsDepthTexture);
}

void Renderer::DrawDebugLayer(Vec2 screen) {
    const ImDrawData* drawn = DebugLayer::Draw();
    if (!drawn) return;
    if (!_debugFont) {
        const DebugLayer::FontPicture font = DebugLayer::Font();
        std::vector<Gl::Bytes> premultiplied(static_cast<std::size_t>(font.Size.x) * font.Size.y);
        // Copying the opacity into all four channels gives premultiplied white.
        for (std::size_t i = 0; i < premultiplied.size(); ++i) premultiplied[i].fill(font.Pixels[4 * i + 3]);
        _debugFont.emplace(font.Size, premultiplied.data());
    }
    _quads.SetTexture(_debugFont->Name());
    for (const ImDrawList* list : std::span(drawn->CmdLists, drawn->CmdListsCount)) {
        for (const ImDrawIdx index : list->IdxBuffer) {
            const ImDrawVert& corner = list->VtxBuffer[index];
            const ImVec4 colour = ImColor(corner.col);
            // ImGui counts y downwards and this projection upwards: on a screen 720 high, 20
            // becomes 700.
            _quads.AddCorner({{corner.pos.x, screen.y - corner.pos.y, 0},
                              {corner.uv.x, corner.uv.y},
                              QuadBatch::Covering({colour.x, colour.y, colour.z, colour.w})});
        }
    }
}

}  // namespace Engine
