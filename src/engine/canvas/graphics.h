#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/component.h"

namespace Engine {

struct RenderTexture;

/// Something drawn in its object's `UiRect`.
class Graphic : public Component {
public:
    Color Tint;
    /// Catches the touches in its rectangle, even while it is fully transparent.
    bool IsRaycastTarget = false;
};

class Image : public Graphic {
public:
    /// Without one the image is not drawn.
    Sprite Picture;
    /// Shown in place of the picture.
    std::shared_ptr<const RenderTexture> Texture;
    /// The share that is drawn, from the left.
    float FillAmount = 1;

    void SetNativeSize();
};

/// Outlined text, with emoji in it. It wraps, and shrinks until it fits its rectangle.
class Label : public Graphic {
public:
    enum class Align { Left, Center, Right };

    std::string Text;
    float FontSize = 24;
    Align Alignment = Align::Center;
    Color OutlineColour = Color::Hex(0x1a0f2e);
};

}  // namespace Engine
