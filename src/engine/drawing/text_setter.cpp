/*
 * Lays out a label and adds its letters to the quad batch. Add decodes the text into letters,
 * looks for a size at which the broken lines fit the box, and then draws outlines and faces.
 * Advances and line widths are in multiples of the font size, so one decoding serves every size
 * tried, and the pose scales the result. Letters point into the label's text, which must stay
 * unchanged until Add returns.
 */
#include "engine/drawing/text_setter.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float LineHeight = 1.12f;
constexpr float EmojiWidth = 1.2f;
/// Outlines need a little air between the letters.
constexpr float Tracking = 0.03f;
constexpr char32_t EmojiStyleMark = 0xfe0f;
/// Makes one emoji of those on either side of it.
constexpr char32_t EmojiJoiner = 0x200d;

/// Takes the first character off UTF-8 text.
char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading ones of the first byte tell the length, and plain ASCII has none. For the bytes
    // c3 a9 there are two, the lead keeps 3, and 3 << 6 | 29 gives e9, all in hexadecimal.
    const int marks = std::countl_one(lead);
    const std::string_view bytes = text.substr(0, std::max(marks, 1));
    char32_t code = lead & 0x7f >> marks;
    for (const char byte : bytes.substr(1)) code = code << 6 | (byte & 0x3f);
    text.remove_prefix(bytes.size());
    return code;
}

}  // namespace

void TextSetter::Decode(std::string_view text, float pixels) {
    _letters.clear();
    for (char32_t previous = 0; !text.empty();) {
        const char* start = text.data();
        const char32_t code = TakeCode(text);
        const bool isJoined = std::exchange(previous, code) == EmojiJoiner || code == EmojiJoiner;
        if (!_letters.empty() && (isJoined || code == EmojiStyleMark)) {
            // Stretches the previous letter over these bytes, so that a joined sequence is looked
            // up as one picture.
            _letters.back().Bytes = {_letters.back().Bytes.data(), text.data()};
            continue;
        }
        Letter& letter = _letters.emplace_back(Letter{code, {start, text.data()}, EmojiWidth});
        if (!letter.IsEmoji()) letter.Advance = _atlas.Find(code, pixels, false).Advance + Tracking;
    }
}

float TextSetter::Break(float width) {
    _lines.assign(1, {0, 0, 0});
    // Runs once more at the very end, so that a final newline still opens an empty line.
    for (std::size_t begin = 0; begin <= _letters.size();) {
        std::size_t end = begin;
        float word = 0;
        for (; end < _letters.size() && _letters[end].Code != ' ' && _letters[end].Code != '\n'; ++end) {
            word += _letters[end].Advance;
        }
        const float gap = begin > 0 ? _letters[begin - 1].Advance : 0;
        // A word too long for any line stays whole on its own line, and FittingSize then shrinks
        // the text. With a width of 10, a line of 6, a gap of 0.3 and a word of 4 make 10.3, so
        // the word moves down.
        const bool isFull = _lines.back().Width > 0 && _lines.back().Width + gap + word > width;
        if (begin > 0 && (isFull || _letters[begin - 1].Code == '\n')) {
            _lines.push_back({begin, end, word});
        } else {
            _lines.back() = {_lines.back().Begin, end, _lines.back().Width + gap + word};
        }
        begin = end + 1;
    }
    return std::ranges::max(_lines, {}, &Line::Width).Width;
}

float TextSetter::FittingSize(float size, Vec2 box) {
    // Each smaller size allows longer lines, so the text is broken again. The lines left behind
    // belong to the size returned, which may still overflow once it is below 4.
    for (;; size *= 0.94f) {
        const float widest = Break(box.x / size) * size;
        const float height = (static_cast<float>(_lines.size() - 1) * LineHeight + 1) * size;
        if ((widest <= box.x && height <= box.y) || size < 4) return size;
    }
}

void TextSetter::Add(const Label& label, Vec2 box, const Color& inherited, float pixelsPerUnit) {
    Decode(label.Text, label.FontSize * pixelsPerUnit);
    const float size = FittingSize(label.FontSize, box);
    const float pixels = size * pixelsPerUnit;
    const Mat4 pose = label.Object().WorldMatrix() * Compose({}, {}, Vec3(size));
    // Emoji keep their own colours and take only the opacity of the tint.
    const Color fade = inherited.WithAlpha(inherited.A * label.Tint.A);
    const float shift = static_cast<float>(label.Alignment) / 2;

    // All outlines come first, so that none covers the face of a neighbouring letter.
    for (const bool isOutline : {true, false}) {
        const Color colour = isOutline ? label.OutlineColour * fade : label.Tint * inherited;
        if (colour.A <= 0) continue;
        // Centres the block: three lines sit at 1.12, 0 and -1.12.
        Vec2 pen(0, static_cast<float>(_lines.size() - 1) * LineHeight / 2);
        for (const Line& line : _lines) {
            // In a box 10 wide, a line of 4 starts at -5 for a shift of 0, at -2 for 0.5 and at 1
            // for 1.
            pen.x = (shift - 0.5f) * box.x / size - shift * line.Width;
            for (const Letter& letter : std::span(_letters).subspan(line.Begin, line.End - line.Begin)) {
                if (!letter.IsEmoji()) {
                    const Atlas::Glyph& glyph = _atlas.Find(letter.Code, pixels, isOutline);
                    _quads.Add(pose, glyph.Quad.Moved(pen), glyph.Texels, QuadBatch::Covering(colour));
                } else if (!isOutline) {
                    _quads.Add(pose, Area::Around(pen + Vec2(EmojiWidth / 2, 0), Vec2(1.1f)),
                               _atlas.Find(std::string(letter.Bytes), pixels), QuadBatch::Covering(fade));
                }
                pen.x += letter.Advance;
            }
            pen.y -= LineHeight;
        }
    }
}

}  // namespace Engine
