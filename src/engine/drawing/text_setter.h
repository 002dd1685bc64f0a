#pragma once

#include "engine/canvas/graphics.h"
#include "engine/drawing/atlas.h"
#include "engine/drawing/quad_batch.h"

namespace Engine {

/// Breaks a label into lines that fit its rectangle, and adds its letters to a batch.
class TextSetter {
public:
    TextSetter(Atlas& atlas, QuadBatch& quads) : _atlas(atlas), _quads(quads) {}

    void Add(const Label& label, Vec2 box, const Color& inherited, float pixelsPerUnit);

private:
    /// Widths are in units of the font size.
    struct Letter {
        char32_t Code;
        std::string_view Bytes;
        float Advance;

        bool IsEmoji() const { return Code >= 0x2190; }
    };

    struct Line {
        std::size_t Begin;
        std::size_t End;
        float Width;
    };

    void Decode(std::string_view text, float pixels);
    /// Returns the width of the widest line.
    float Break(float width);
    float FittingSize(float size, Vec2 box);

    Atlas& _atlas;
    QuadBatch& _quads;
    std::vector<Letter> _letters;
    std::vector<Line> _lines;
};

}  // namespace Engine
