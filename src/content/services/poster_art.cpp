/*
 * Paints the poster pictures out of shapes and colours, without image files. A shape is a function
 * that gives a point's signed distance from its edge, below zero inside; the origin is the
 * picture's centre and y points up. Painters combine shapes and stack them in a Drawing, and
 * Finish turns the stack into a sprite. The functions at the end are the way in, and Once keeps
 * what they paint.
 */
#include "content/services/poster_art.h"

#include <cmath>

#include "engine/canvas/sprite_art.h"

namespace Content::PosterArt {
namespace {

using namespace Palette;
using namespace Shapes;

const Vec2 BuildingSize{220, 200};
constexpr float OutlineWidth = 2.6f;
constexpr Color Shade = Ink.WithAlpha(0.2f);

/// Coats of paint in the making, from the back to the front.
class Drawing {
public:
    Drawing& Paint(Shape shape, Color colour) {
        _coats.push_back({std::move(shape), colour});
        return *this;
    }
    /// With an ink outline; the colour runs down the whole picture.
    Drawing& Solid(const Shape& shape, Color top, Color bottom) {
        // The ink coat is the same shape, grown, and lies beneath, so just a rim of 2.6 shows.
        // Parts joined in one Union share a rim; parts painted by separate calls get a line
        // between them.
        _coats.push_back({Grown(shape, OutlineWidth), Ink});
        _coats.push_back({shape, top, bottom});
        return *this;
    }
    Drawing& Solid(const Shape& shape, Color colour) { return Solid(shape, colour, colour); }
    /// Darkens the lower right of a shape, so that it looks round.
    Drawing& Round(const Shape& shape, Vec2 lightFrom) {
        // Takes away a copy of the shape moved by `lightFrom`: with {-8, 5} the copy goes up and
        // left, and a crescent stays at the lower right. The lambda holds the shape by value, as
        // the coat outlives this call.
        return Paint(Without(shape, [=](Vec2 point) { return shape(point - lightFrom); }), Plum.WithAlpha(0.24f));
    }
    // Moves the coats out, so it has to be the last call on a drawing.
    Sprite Finish(std::string name, Vec2 size) { return PaintSprite({"poster " + name, size, std::move(_coats)}); }

private:
    std::vector<Coat> _coats;
};

/// Stands on `foot`, with a round top.
Shape Arch(Vec2 foot, Vec2 size) {
    // A rounded rect of twice the height is centred on the foot and its lower half cut off: a pane
    // of 15 by 23 is the top of one 15 by 46.
    return Within(RoundRect(foot, {size.x, size.y * 2}, size.x / 2), [foot](Vec2 point) { return foot.y - point.y; });
}

Shape Gable(Vec2 foot, Vec2 size) {
    return Grown(Polygon({foot - Vec2(size.x / 2, 0), foot + Vec2(0, size.y), foot + Vec2(size.x / 2, 0)}), 1.5f);
}

/// Level lines, like planks or courses of stone.
Shape Courses(float spacing) {
    // Gives the offset from the nearest multiple of `spacing`. At spacing 9, y = 8.8 gives -0.2
    // and lies on a line, where fmod would give 8.8 and miss it.
    return [=](Vec2 point) { return std::abs(std::remainder(point.y, spacing)) - 0.5f; };
}

/// Every other wedge of a fan that opens from `apex`.
Shape Stripes(Vec2 apex, float count) {
    return [=](Vec2 point) {
        const Vec2 ray = point - apex;
        // The angle is measured from straight down, where the cosine is 1, so the middle wedge is
        // painted. A wedge is pi / count wide, about 9.5 degrees for 19. Length / count turns the
        // cosine into roughly a distance near the wedge's sides, so they stay equally sharp far
        // from the apex.
        return -std::cos(std::atan2(ray.x, -ray.y) * count) * Length(ray) / count;
    };
}

/// Discs side by side along a level line.
Shape Beads(float y, float spacing, float radius) {
    return [=](Vec2 point) { return Length(Vec2(std::remainder(point.x, spacing), point.y - y)) - radius; };
}

// A sill at x = 0 makes one window and one to the side makes a pair, so the manor's five sills
// give eight windows. The bars need a later coat than the panes, which would hide them.
void DrawWindows(Drawing& drawing, const std::vector<Vec2>& sills) {
    std::vector<Shape> panes;
    std::vector<Shape> bars;
    for (const Vec2& sill : sills) {
        panes.push_back(Arch(sill, {15, 23}));
        bars.push_back(RoundRect(sill + Vec2(0, 12), {1.6f, 24}, 0));
        bars.push_back(RoundRect(sill + Vec2(0, 11), {16, 1.6f}, 0));
    }
    drawing.Solid(Mirrored(Union(panes)), Lemon, Gold).Paint(Mirrored(Union(bars)), Ink);
}

Sprite PaintManor() {
    // The gables painted below stand on the wall tops, at 40 = -30 + 70 and 8 = -46 + 54, so walls
    // and gables must change together.
    const Shape hall = Union({RoundRect({0, -62}, {130, 76}, 2), RoundRect({0, -30}, {48, 140}, 2)});
    const Shape towers = Mirrored(RoundRect({78, -46}, {40, 108}, 2));
    Drawing drawing;
    drawing.Solid(Polygon({{-68, -24}, {-48, 10}, {48, 10}, {68, -24}}), Night, Night)
        .Solid(hall, Lilac, Plum)
        .Solid(towers, Lilac.Shaded(0.9f), Plum.Shaded(0.8f))
        .Paint(Within(Courses(9), Union({hall, towers})), Shade)
        .Solid(Union({Gable({0, 40}, {62, 54}), Mirrored(Gable({78, 8}, {52, 52}))}), Magenta, Night)
        .Solid(Arch({0, -100}, {28, 42}), Orange, Flame)
        .Paint(RoundRect({0, -79}, {1.8f, 42}, 0), Ink);
    DrawWindows(drawing, {{0, 6}, {0, -38}, {40, -66}, {78, -28}, {78, -74}});
    return drawing.Finish("manor", BuildingSize);
}

Sprite PaintMausoleum() {
    const Shape wall = RoundRect({0, -36}, {150, 100}, 2);
    const Shape columns = Mirrored(Union({RoundRect({42, -36}, {15, 90}, 3), RoundRect({72, -36}, {15, 90}, 3)}));
    // Painted last, as their top at -78 covers the columns' feet at -81.
    const Shape steps = Union({RoundRect({0, -84}, {180, 12}, 3), RoundRect({0, -95}, {206, 12}, 3)});
    return Drawing()
        .Solid(Circle({0, 34}, 46), Teal, Night)
        .Solid(Union({Line({0, 82}, {0, 94}, 5), Line({-6, 89}, {6, 89}, 4)}), Gold)
        .Solid(wall, Stone, Iron)
        .Paint(Within(Courses(13), wall), Shade)
        .Solid(Arch({0, -80}, {46, 74}), Moss, Slime)
        .Paint(Mirrored(Ellipse({9, -38}, {4.5f, 7})), Ink)
        .Solid(columns, Snow, Stone)
        .Round(columns, {-4, 0})
        .Solid(Gable({0, 20}, {176, 38}), Snow, Iron)
        .Solid(RoundRect({0, 13}, {182, 12}, 3), Steel)
        .Solid(Circle({0, 36}, 7), Slime)
        .Solid(steps, Steel, Stone)
        .Finish("mausoleum", BuildingSize);
}

Sprite PaintBigTop() {
    const Shape wall = Polygon({{-82, -16}, {82, -16}, {94, -100}, {-94, -100}});
    // The circle hollows the slope: the middle, near (52, 30), lies about 200 from its centre,
    // within the radius of 206, while the peak and the eaves lie outside. Just the right side is
    // cut, and Mirrored repeats it on the left.
    const Shape roof = Mirrored(Without(Gable({0, -14}, {210, 88}), Circle({172, 190}, 206)));
    // Discs of radius 10 set 20 apart touch, and the clip at 90 falls where the disc centred on 80
    // ends, so nine whole scallops fit.
    const Shape fringe = Within(Beads(-16, 20, 10), RoundRect({0, -22}, {180, 14}, 0));
    return Drawing()
        .Solid(Line({0, 60}, {0, 95}, 3), Gold)
        .Solid(Polygon({{3, 95}, {32, 87}, {3, 79}}), Slime)
        .Solid(wall, Snow, Lilac)
        .Paint(Within(Stripes({0, 420}, 78), wall), Red.Shaded(0.88f))
        .Solid(Gable({0, -102}, {66, 62}), Orange, Lemon)
        .Solid(fringe, Gold)
        .Solid(roof, Snow, Bone)
        .Paint(Within(Stripes({0, 92}, 19), roof), Red)
        .Solid(Line({-97, -14}, {97, -14}, 8), Violet)
        .Paint(Within(Beads(-14, 15, 2.4f), RoundRect({0, -14}, {190, 20}, 0)), Lemon)
        .Finish("big top", BuildingSize);
}

Sprite PaintGhost() {
    // Three discs of radius 15 at -30, 0 and 30 span -45 to 45, exactly the body's width, so the
    // hem ends flush.
    const Shape hem = Mirrored(Union({Circle({0, -50}, 15), Circle({30, -50}, 15)}));
    const Shape body = Union({Arch({0, -50}, {90, 116}), hem, Mirrored(Line({38, -12}, {60, 8}, 21))});
    // The glints are not mirrored: at -20 and 14 both sit 3 left of their eyes' centres, which
    // agrees with light from the upper left.
    return Drawing()
        .Solid(body, Snow, Ice)
        .Round(body, {-8, 5})
        .Paint(Mirrored(Ellipse({30, 2}, {8, 5})), Pink)
        .Paint(Union({Mirrored(Ellipse({17, 22}, {9, 13})), Ellipse({0, -9}, {12, 15})}), Ink)
        .Paint(Within(Circle({0, -22}, 11), Ellipse({0, -9}, {9.5f, 12.5f})), Pink)
        .Paint(Union({Circle({-20, 27}, 3.6f), Circle({14, 27}, 3.6f)}), Snow)
        .Finish("ghost", Vec2(150));
}

Sprite PaintSkull() {
    const Shape head = Union({Ellipse({0, 8}, {50, 46}), RoundRect({0, -38}, {56, 38}, 13)});
    const Shape bones =
        Mirrored(Union({Line({0, -34}, {58, -54}, 11), Circle({63, -49}, 7.5f), Circle({59, -61}, 7.5f)}));
    return Drawing()
        .Solid(bones, Bone, Sand)
        .Solid(head, Snow, Bone)
        .Round(head, {-8, 5})
        .Paint(Union({Mirrored(Ellipse({21, 2}, {14.5f, 16})), Gable({0, -24}, {9, 9})}), Ink)
        .Paint(Mirrored(Union({Line({0, -41}, {0, -56}, 3), Line({13, -41}, {13, -55}, 3)})), Ink)
        .Paint(Mirrored(Circle({19, 1}, 6)), Slime)
        .Solid(Polygon({{-22, 44}, {-26, 71}, {-12, 59}, {0, 72}, {12, 59}, {26, 71}, {22, 44}}), Lemon, Red)
        .Paint(Circle({0, 53}, 4), Red)
        .Finish("skull", Vec2(150));
}

Sprite PaintPumpkin() {
    // A crescent, one ellipse less a wider one set higher. Two teeth hang from its upper edge, at
    // 17 and its mirror image, and one rises from the bottom at 0.
    const Shape grin = Mirrored(Without(Without(Ellipse({0, -18}, {42, 30}), Ellipse({0, -6}, {54, 20})),
                                        Union({RoundRect({17, -26}, {10, 14}, 2), RoundRect({0, -48}, {11, 14}, 2)})));
    // Each inner rib is a wine ellipse under a narrower orange one, which leaves a dark rim, from
    // 48 to 51 on the side pair. Swapped, the wine would tint the whole rib.
    return Drawing()
        .Solid(Union({Line({0, 38}, {3, 56}, 13), Line({3, 56}, {14, 62}, 10)}), Green, Moss)
        .Solid(Mirrored(Ellipse({32, -10}, {38, 50})), Orange, Red.Shaded(0.85f))
        .Paint(Mirrored(Ellipse({20, -10}, {31, 51})), Wine.WithAlpha(0.45f))
        .Paint(Mirrored(Ellipse({19, -10}, {29, 50})), Orange)
        .Paint(Ellipse({0, -10}, {23, 52}), Wine.WithAlpha(0.35f))
        .Paint(Ellipse({0, -10}, {21, 51}), Lerp(Orange, Gold, 0.3f))
        .Solid(Union({Mirrored(Grown(Polygon({{12, 0}, {38, 2}, {29, 21}}), 1)), Gable({0, -15}, {8, 7}), grin}), Snow,
               Gold)
        .Finish("pumpkin", Vec2(150));
}

Sprite PaintMoon() {
    const Shape craters =
        Union({Circle({-24, 22}, 11), Circle({26, 30}, 7), Circle({30, -8}, 13), Circle({-34, -14}, 6)});
    return Drawing()
        .Paint(Circle({}, 63), Color::Hex(0xfff3c4))
        .Paint(craters, Sand.WithAlpha(0.4f))
        .Finish("moon", Vec2(128));
}

Sprite PaintBat() {
    const Shape wing =
        Without(Polygon({{0, 3}, {19, 13}, {33, -3}, {0, -9}}), Union({Circle({10, -11}, 7), Circle({25, -9}, 9)}));
    return Drawing()
        .Paint(Mirrored(Union({wing, Ellipse({}, {6, 9}), Gable({3.5f, 7}, {2, 5})})), Ink)
        .Paint(Mirrored(Circle({2.5f, 3}, 1.3f)), Lemon)
        .Finish("bat", {70, 34});
}

Sprite PaintHeadstone() {
    const Shape stone = Arch({0, -28}, {42, 54});
    return Drawing()
        .Solid(stone, Steel, Iron)
        .Round(stone, {-5, 0})
        .Paint(Union({Line({-1, 12}, {-1, -12}, 4), Line({-9, 4}, {7, 4}, 4)}), Iron)
        .Finish("headstone", {50, 60});
}

/// Each picture is painted once for the whole process.
template <Sprite (*Paint)()>
Sprite Once() {
    // Each painter makes its own instantiation with its own static, painted at the first call and
    // not at program start.
    static const Sprite sprite = Paint();
    return sprite;
}

Sprite PaintHill() {
    // The ellipse is centred on the bottom edge, so just its upper half shows, 30 high.
    return Drawing().Paint(Ellipse({0, -32}, {127, 62}), Color::White()).Finish("hill", {256, 64});
}

Sprite PaintTwinkle() {
    // Four circles bite the disc into a four-pointed star: on the diagonals it is cut back to
    // about 5.4 from the centre, while the tips on the axes keep the full 11.
    const Shape star = Without(Circle({}, 11), Mirrored(Union({Circle({12, 12}, 11.6f), Circle({12, -12}, 11.6f)})));
    return Drawing().Paint(star, Color::White()).Finish("twinkle", Vec2(24));
}

Sprite PaintHaze() {
    // A shape of -1 everywhere covers the whole picture, so just the run from transparent to
    // opaque white shows. It bypasses Drawing, whose two-colour coat would bring an ink outline.
    const Coat wash{[](Vec2) { return -1.f; }, Color::White().WithAlpha(0), Color::White()};
    return PaintSprite({"poster haze", {2, 64}, {wash}});
}

}  // namespace

// clang-format off
Sprite Manor() { return Once<PaintManor>(); }
Sprite Mausoleum() { return Once<PaintMausoleum>(); }
Sprite BigTop() { return Once<PaintBigTop>(); }
Sprite Ghost() { return Once<PaintGhost>(); }
Sprite Skull() { return Once<PaintSkull>(); }
Sprite Pumpkin() { return Once<PaintPumpkin>(); }
Sprite Moon() { return Once<PaintMoon>(); }
Sprite Bat() { return Once<PaintBat>(); }
Sprite Headstone() { return Once<PaintHeadstone>(); }
Sprite Hill() { return Once<PaintHill>(); }
Sprite Twinkle() { return Once<PaintTwinkle>(); }
Sprite Haze() { return Once<PaintHaze>(); }
// clang-format on

}  // namespace Content::PosterArt
