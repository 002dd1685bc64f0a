#include "engine/drawing/atlas.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/canvas/sprite_art.h"
#include "engine/device/device.h"

namespace Engine {
namespace {

/// Room for a poster over an open window; with less, both would be painted anew on every frame.
const Vec2i AtlasSize{2048, 4096};
constexpr float LargestPainting = 640;
/// The width of a painted edge that is not meant to be soft, in pixels.
constexpr float CrispEdge = 1.8f;
constexpr float OutlineShare = 0.1f;
/// The emoji font has pictures of one size only.
constexpr float EmojiPixels = 136;

/// Letters are rasterised a little larger than they are shown, in a few sizes only.
int GlyphSizeFor(float pixels) {
    for (const int size : {20, 28, 40, 56, 80}) {
        if (static_cast<float>(size) >= pixels * 1.2f) return size;
    }
    return 112;
}

/// A picture is kept in sizes that double: 0 is its own, 1 twice that, -1 half. The next larger one is shown.
int DetailFor(const SpriteArt& art, float zoom) {
    const int wanted = static_cast<int>(std::ceil(std::log2(std::max(zoom * 1.2f, 0.25f))));
    if (art.Coats.empty()) return std::min(wanted, 0);
    if (std::ranges::all_of(art.Coats, [](const Coat& coat) { return coat.Softness > CrispEdge; })) return 1;
    const int most = static_cast<int>(std::log2(LargestPainting / std::max(art.Size.x, art.Size.y)));
    return std::max(std::min(wanted, most), 0);
}

/// Lays a coat over one row of pixels, whose first lies at `start`. `down` is 0 for the top row and 1 for the last.
void PaintRow(std::span<Color> row, const Coat& coat, Vec2 start, float pixelWidth, float down) {
    const float edge = std::max(coat.Softness, CrispEdge * pixelWidth);
    const Color colour = Lerp(coat.Colour, coat.BottomColour.value_or(coat.Colour), down);
    // A soft coat may be any gradient, and says nothing about its neighbouring pixels.
    const float longestStride = coat.Softness > CrispEdge ? 1 : 32;
    for (std::size_t x = 0; x < row.size();) {
        const float distance = coat.Covers(start + Vec2(static_cast<float>(x) * pixelWidth, 0));
        const float alpha = colour.A * glm::smoothstep(0.f, 1.f, 0.5f - distance / edge);
        // Far from the outline the next pixels are all alike. Half the way is safe where the distance is an estimate.
        const float clearance = std::clamp((std::abs(distance) - edge) / 2 / pixelWidth, 1.f, longestStride);
        const std::size_t end = std::min(row.size(), x + static_cast<std::size_t>(clearance));
        for (; alpha > 0 && x < end; ++x) row[x] = Lerp(row[x], colour.WithAlpha(1), alpha);
        x = end;
    }
}

}  // namespace

Atlas::Atlas()
    : _texture(AtlasSize),
      _letters(OpenFont("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf", "fonts-dosis")),
      _emoji(OpenFont("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji")) {}

Atlas::Font Atlas::OpenFont(const char* path, const char* package) {
    Font font(TTF_OpenFont(path, 32), TTF_CloseFont);
    if (!font)
        throw StartupError(fmt::format("the font {} is missing; install {} (scripts/setup does)", path, package));
    return font;
}

Atlas::Bitmap Atlas::Take(SDL_Surface* surface) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> owned(surface, SDL_FreeSurface);
    if (!surface) return {{1, 1}, {{}}};
    Bitmap bitmap{{surface->w, surface->h}};
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
        for (int x = 0; x < surface->w; ++x) {
            const float alpha = static_cast<float>(row[x] >> 24) / 255;
            bitmap.Pixels.push_back(Gl::ToBytes(Color::Hex(row[x]) * alpha));
        }
    }
    return bitmap;
}

Atlas::Bitmap Atlas::Painted(const SpriteArt& art, float pixelsPerUnit) {
    Bitmap bitmap{art.Size * pixelsPerUnit};
    const float pixelWidth = art.Size.x / static_cast<float>(bitmap.Size.x);
    std::vector<Color> row;
    for (int y = 0; y < bitmap.Size.y; ++y) {
        const Vec2 share = (Vec2(0, y) + 0.5f) / Vec2(bitmap.Size);
        const Vec2 start = Vec2(share.x - 0.5f, 0.5f - share.y) * art.Size;
        row.assign(bitmap.Size.x, Color::Clear());
        for (const Coat& coat : art.Coats) PaintRow(row, coat, start, pixelWidth, share.y);
        for (const Color& pixel : row) bitmap.Pixels.push_back(Gl::ToBytes(pixel));
    }
    return bitmap;
}

Atlas::Bitmap Atlas::Halved(const Bitmap& bitmap) {
    Bitmap half{bitmap.Size / 2};
    for (int y = 0; y < half.Size.y; ++y) {
        for (int x = 0; x < half.Size.x; ++x) {
            const Gl::Bytes* upper = &bitmap.Pixels[2 * (y * bitmap.Size.x + x)];
            const Gl::Bytes* lower = upper + bitmap.Size.x;
            Gl::Bytes& mean = half.Pixels.emplace_back();
            for (int c = 0; c < 4; ++c)
                mean[c] = static_cast<Uint8>((upper[0][c] + upper[1][c] + lower[0][c] + lower[1][c]) / 4);
        }
    }
    return half;
}

std::optional<Vec2i> Atlas::Reserve(Vec2i size) {
    const auto fits = [size](const Shelf& shelf) {
        return size.y <= shelf.Height && 3 * size.y >= 2 * shelf.Height && shelf.Free.x + size.x <= AtlasSize.x;
    };
    auto shelf = std::ranges::find_if(_shelves, fits);
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().Free.y + _shelves.back().Height;
        if (top + size.y > AtlasSize.y) return {};
        shelf = _shelves.insert(shelf, {{0, top}, size.y});
    }
    return std::exchange(shelf->Free, shelf->Free + Vec2i(size.x, 0));
}

Area Atlas::Store(const Bitmap& bitmap) {
    const std::optional<Vec2i> corner = Reserve(bitmap.Size);
    _isFull = _isFull || !corner;
    if (!corner) return {};
    _texture.Write(*corner, bitmap.Size, bitmap.Pixels.data());
    const Vec2 place = *corner;
    // Half a texel in from each edge, so that filtering never reaches a neighbour.
    const Vec2 low = (place + 0.5f) / Vec2(AtlasSize);
    const Vec2 high = (place + Vec2(bitmap.Size) - 0.5f) / Vec2(AtlasSize);
    return {{low.x, high.y}, {high.x, low.y}};
}

bool Atlas::ClearIfFull() {
    if (!std::exchange(_isFull, false)) return false;
    _sprites.clear();
    _glyphs.clear();
    _shelves.clear();
    return true;
}

Area Atlas::Find(Sprite sprite, float pixels) {
    const SpriteArt& art = sprite.Art();
    const bool isEmoji = art.Coats.empty();
    const int detail = DetailFor(art, pixels / (isEmoji ? EmojiPixels : art.Size.y));
    const auto [entry, isNew] = _sprites.try_emplace({&art, detail});
    if (isNew) entry->second = Store(isEmoji ? Emoji(art.Name, -detail) : Painted(art, std::ldexp(1.f, detail)));
    return entry->second;
}

Atlas::Bitmap Atlas::Emoji(const std::string& text, int halvings) const {
    Bitmap bitmap = Take(TTF_RenderUTF8_Blended(_emoji.get(), text.c_str(), {255, 255, 255, 255}));
    for (int i = 0; i < halvings; ++i) bitmap = Halved(bitmap);
    return bitmap;
}

const Atlas::Glyph& Atlas::Find(char32_t letter, float pixels, bool isOutline) {
    const int size = GlyphSizeFor(pixels);
    const auto [entry, isNew] = _glyphs.try_emplace({letter, size, isOutline});
    if (isNew) entry->second = Rasterise(letter, size, isOutline);
    return entry->second;
}

Atlas::Glyph Atlas::Rasterise(char32_t letter, int size, bool isOutline) {
    TTF_Font* font = _letters.get();
    const auto em = static_cast<float>(size);
    TTF_SetFontSize(font, size);
    TTF_SetFontOutline(font, 0);
    int left = 0;
    int advance = 0;
    TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, nullptr, &advance);
    // Capitals look centred when their own middle is on the line's, whatever hangs below.
    const float top = static_cast<float>(TTF_FontAscent(font)) - 0.35f * em;

    const int outline = isOutline ? RoundToInt(em * OutlineShare) : 0;
    TTF_SetFontOutline(font, outline);
    const Bitmap tight = Take(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}));
    Bitmap padded{tight.Size + 2, std::vector<Gl::Bytes>((tight.Size.x + 2) * (tight.Size.y + 2))};
    for (int y = 0; y < tight.Size.y; ++y) {
        std::copy_n(&tight.Pixels[y * tight.Size.x], tight.Size.x, &padded.Pixels[(y + 1) * padded.Size.x + 1]);
    }
    const Vec2 corner(static_cast<float>(std::min(left, 0) - outline) - 0.5f, top + static_cast<float>(outline) + 0.5f);
    const Vec2 opposite = corner + Vec2(padded.Size.x - 1, 1 - padded.Size.y);
    return {Store(padded), Area::Between(corner / em, opposite / em), static_cast<float>(advance) / em};
}

}  // namespace Engine
