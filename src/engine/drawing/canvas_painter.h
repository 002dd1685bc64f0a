/*
 * Declares the painter that walks canvas trees and queues their images and text in a quad batch,
 * which the caller begins and flushes.
 */
#pragma once

#include <functional>

#include "engine/canvas/canvas.h"
#include "engine/drawing/scene_painter.h"
#include "engine/drawing/text_setter.h"

namespace Engine {

/// Adds the images and labels of canvases to a batch.
class CanvasPainter {
public:
    using TextureFinder = std::function<GLuint(const RenderTexture&)>;

    CanvasPainter(Atlas& atlas, QuadBatch& quads, TextureFinder findTexture);

    void AddInScene(Canvas::Space space, const View& view);
    void AddOnScreen();

private:
    void AddTree(const SceneObject& object, Color inherited);
    void AddImage(const Image& image, Vec2 size, const Color& inherited);

    Atlas& _atlas;
    QuadBatch& _quads;
    TextSetter _text;
    TextureFinder _findTexture;
    // Scratch list that either public pass hands to GatherRoots before walking it.
    std::vector<Canvas*> _roots;
};

}  // namespace Engine
