#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/core/area.h"
#include "engine/drawing/gl.h"

struct _TTF_Font;
struct SDL_Surface;

namespace Engine {

/// One texture for every sprite and letter, each rasterised when it is first needed. Colours are premultiplied.
class Atlas {
public:
    /// A letter, measured in units of the font size from the pen's place at the middle of the line.
    struct Glyph {
        Area Texels;
        Area Quad;
        float Advance = 0;
    };

    /// Throws `StartupError` when a font is missing.
    Atlas();

    GLuint Texture() const { return _texture.Name(); }
    /// `pixels` is roughly how tall the sprite will be shown. The texture coordinates run from bottom to top.
    Area Find(Sprite sprite, float pixels);
    const Glyph& Find(char32_t letter, float pixels, bool isOutline);
    /// Between frames: starts afresh if something found no room, and says whether it did.
    bool ClearIfFull();

private:
    using Font = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    struct Bitmap {
        Vec2i Size;
        /// Rows from the top down.
        std::vector<Gl::Bytes> Pixels;
    };

    /// A row of the texture, for pictures of about one height.
    struct Shelf {
        Vec2i Free;
        int Height;
    };

    static Font OpenFont(const char* path, const char* package);
    static Bitmap Take(SDL_Surface* surface);
    static Bitmap Painted(const SpriteArt& art, float pixelsPerUnit);
    static Bitmap Halved(const Bitmap& bitmap);
    Bitmap Emoji(const std::string& text, int halvings) const;
    std::optional<Vec2i> Reserve(Vec2i size);
    Area Store(const Bitmap& bitmap);
    Glyph Rasterise(char32_t letter, int size, bool isOutline);

    Gl::Texture _texture;
    Font _letters;
    Font _emoji;
    std::map<std::pair<const SpriteArt*, int>, Area> _sprites;
    std::map<std::tuple<char32_t, int, bool>, Glyph> _glyphs;
    std::vector<Shelf> _shelves;
    bool _isFull = false;
};

}  // namespace Engine
