/*
 * Covers flat areas with tiles, diamonds, borders, rings and rays. `Pave` walks a grid of cells,
 * clips each piece to the area and passes it to `Fill` or `FillChipped`, and finally lays one
 * darker sheet behind them all as the joints. Large plain areas go through `FillInSquares`.
 */
#include "content/scenery/surfaces.h"

#include <algorithm>
#include <cmath>

namespace Content::Scenery {
namespace {

constexpr float JointShade = 0.62f;

int CellOf(float position, float size) {
    // Rounds down rather than towards zero: with a size of 1, -0.5 belongs to cell -1. Areas
    // centred on the origin depend on this.
    return static_cast<int>(std::floor(position / size));
}

Area Clipped(const Area& piece, const Area& to) {
    return {glm::max(piece.Min, to.Min), glm::min(piece.Max, to.Max)};
}

void Fill(Pen pen, const Area& area, Paint paint) {
    // Also drops the pieces that clipping has left with a negative size.
    if (area.Size().x > 0.01f && area.Size().y > 0.01f) pen.Panel({area.Center(), 0}, area.Size(), paint);
}

void FillChipped(Pen pen, const Area& area, float chip, RandomSource& random, Paint paint) {
    const Vec2 half = area.Size() / 2.f;
    // A cut can be as long as `chip`, so on a smaller piece two cuts could meet and cross.
    if (std::min(half.x, half.y) <= chip) return Fill(pen, area, paint);
    Outline outline;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        const float cut = chip * random.Range(0.35f, 1.f);
        // Swapping the axis at every other corner keeps the eight points in clockwise order.
        const Vec2 first = corner.x == corner.y ? Vec2(cut, 0) : Vec2(0, cut);
        outline.insert(outline.end(), {corner * (half - first), corner * (half - (cut - first))});
    }
    pen.Decal({area.Center(), 0}, outline, paint);
}

/// In squares, so that light and vignette, which are worked out at the corners, stay smooth.
void FillInSquares(Pen pen, const Area& area, Paint paint) {
    constexpr float Side = 2.5f;
    for (float y = area.Min.y; y < area.Max.y; y += Side) {
        for (float x = area.Min.x; x < area.Max.x; x += Side)
            Fill(pen, Clipped({{x, y}, {x + Side, y + Side}}, area), paint);
    }
}

}  // namespace

void Pave(Pen pen, const Area& area, const Paving& paving) {
    const Vec2 size = paving.Size;
    // The grid starts at the pen's origin and not at the area's corner, so areas paved alike from
    // one pen line up. `Shades` must not be empty.
    for (int row = CellOf(area.Min.y, size.y); row * size.y < area.Max.y; ++row) {
        const float shift = row * paving.Stagger * size.x;
        for (int column = CellOf(area.Min.x - shift, size.x); column * size.x + shift < area.Max.x; ++column) {
            // Seeded by cell, so a piece's wear and chips don't depend on the area's size or on
            // the pieces drawn before it.
            RandomSource random(row * 7919 + column);
            const Vec2 corner(column * size.x + shift, row * size.y);
            // Shrinking before clipping leaves a full joint between neighbours, while pieces cut
            // by the area's edge run right up to it.
            const Area piece = Clipped(Area{corner, corner + size}.Grown(-paving.Joint / 2), area);
            const Color shade = Cycle(paving.Shades, row + column).Shaded(1 + random.Range(-paving.Wear, paving.Wear));
            if (paving.Chip > 0) {
                FillChipped(pen, piece, paving.Chip, random, shade);
            } else {
                Fill(pen, piece, shade);
            }
        }
    }
    if (paving.Joint > 0) FillInSquares(Over(pen, -1), area, paving.Shades.front().Shaded(JointShade));
}

void Harlequin(Pen pen, const Area& area, float size, Color first, Color second) {
    const Vec2i steps = glm::round(area.Size() / size * 2.f);
    for (int row = 0; row <= steps.y; ++row) {
        for (int column = row % 2; column <= steps.x; column += 2) {
            Outline outline = Diamond(size, size);
            const Vec2 middle = area.Min + Vec2(column, row) * size / 2.f;
            // Clamping turns the diamonds on the edges into halves and those in the corners into
            // quarters. The fit is exact when the sides are whole multiples of half the size.
            for (Vec2& corner : outline) corner = glm::clamp(corner + middle, area.Min, area.Max);
            pen.Decal({}, outline, row % 2 == 0 ? first : second);
        }
    }
}

void Border(Pen pen, const Area& area, float width, Paint paint) {
    const Area inner = area.Grown(-width);
    // These two strips include the corners, and the side strips fit between them, so nothing
    // overlaps.
    FillInSquares(pen, {area.Min, {area.Max.x, inner.Min.y}}, paint);
    FillInSquares(pen, {{area.Min.x, inner.Max.y}, area.Max}, paint);
    FillInSquares(pen, {{area.Min.x, inner.Min.y}, {inner.Min.x, inner.Max.y}}, paint);
    FillInSquares(pen, {{inner.Max.x, inner.Min.y}, {area.Max.x, inner.Max.y}}, paint);
}

void Bullseye(Pen pen, float radius, const Colours& rings) {
    const float width = radius / rings.size();
    const MeshBuilder upright = pen.At({}, {-90, 0, 0});
    for (std::size_t i = 0; i < rings.size(); ++i) {
        // Each ring is a flat lathe. A radius of 1.2 with three colours gives rings from 1.2 to
        // 0.8, 0.8 to 0.4 and 0.4 to 0.
        upright.Lathe({}, {{radius - i * width, 0}, {radius - (i + 1) * width, 0}}, rings[i], radius > 1 ? 32 : 14);
    }
}

void Sunburst(Pen pen, float radius, int rays, const Colours& colours) {
    const float angle = 360.f / rays;
    // The first ray is centred on +y. Two colours alternate all the way round with 12 rays, but
    // with 13 the last would match the first beside it.
    for (int i = 0; i < rays; ++i) pen.At({}, {0, 0, i * angle}).Decal({}, Wedge(radius, angle), Cycle(colours, i));
}

}  // namespace Content::Scenery
