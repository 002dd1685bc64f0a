#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

struct SpriteArt;

/// Names a picture: one that was painted under that name (see `sprite_art.h`), or else the emoji that the name spells.
class Sprite {
public:
    Sprite() = default;
    Sprite(const char* name) : Sprite(std::string(name)) {}
    Sprite(const std::string& name);

    /// A white square, and a white disc that fades towards its rim.
    static Sprite White();
    static Sprite Glow();

    explicit operator bool() const { return _art != nullptr; }
    bool operator==(const Sprite&) const = default;
    const SpriteArt& Art() const { return *_art; }
    Vec2 NativeSize() const;

private:
    friend Sprite PaintSprite(SpriteArt art);

    SpriteArt* _art = nullptr;
};

}  // namespace Engine
