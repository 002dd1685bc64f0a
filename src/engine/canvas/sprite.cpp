/*
 * Keeps a catalogue of named sprite art and builds the shapes it is painted with. A sprite is a
 * pointer to its catalogue entry, so equal names share one picture. Shapes are functions returning
 * a signed distance, and the combining ones wrap others by adjusting or comparing those distances.
 */
#include "engine/canvas/sprite.h"

#include <algorithm>
#include <map>

#include <glm/common.hpp>

#include "engine/canvas/sprite_art.h"

namespace Engine {
namespace {

SpriteArt& ArtNamed(const std::string& name) {
    // Map entries do not move when others are added, so sprites can hold plain pointers to them.
    static std::map<std::string, SpriteArt> catalogue;
    return catalogue.try_emplace(name, SpriteArt{name}).first->second;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    // The quotient is the share of the way along: from (0, 0) to (10, 0), point (4, 3) gives 0.4
    // and a distance of 3.
    return Distance(point, Lerp(from, to, glm::dot(point - from, to - from) / SquaredLength(to - from)));
}

}  // namespace

Sprite::Sprite(const std::string& name) : _art(name.empty() ? nullptr : &ArtNamed(name)) {}

Sprite Sprite::White() {
    static const Sprite white = PaintSprite({"white", {4, 4}, {{[](Vec2) { return -1.f; }, Color::White()}}});
    return white;
}

Sprite Sprite::Glow() {
    static const Sprite glow =
        PaintSprite({"glow", {64, 64}, {{.Covers = Shapes::Circle({}, 16), .Colour = Color::White(), .Softness = 31}}});
    return glow;
}

Vec2 Sprite::NativeSize() const {
    return _art ? _art->Size : Vec2(0);
}

Sprite PaintSprite(SpriteArt art) {
    // The name is looked up before the art is moved away. Sprites already made with this name show
    // the new art too.
    Sprite sprite(art.Name);
    *sprite._art = std::move(art);
    return sprite;
}

Shape Shapes::RoundRect(Vec2 center, Vec2 size, float radius) {
    return [=](Vec2 point) {
        // For size 20 by 20 and radius 4, point (13, 0) gives (7, -6), hence 7 + 0 - 4 = 3
        // outside.
        const Vec2 beyond = glm::abs(point - center) - size / 2.f + radius;
        return Length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
    };
}

Shape Shapes::Circle(Vec2 center, float radius) {
    return [=](Vec2 point) { return Distance(point, center) - radius; };
}

Shape Shapes::Ellipse(Vec2 center, Vec2 radii) {
    return [=](Vec2 point) {
        const Vec2 scaled = (point - center) / radii;
        const float reach = Length(scaled);
        // An estimate that is zero on the rim. The middle is handled apart, where the division
        // would be by zero.
        return reach < 1e-3f ? -std::min(radii.x, radii.y) : reach * (reach - 1) / Length(scaled / radii);
    };
}

Shape Shapes::Line(Vec2 from, Vec2 to, float width) {
    return [=](Vec2 point) { return DistanceToSegment(point, from, to) - width / 2; };
}

Shape Shapes::Polygon(std::vector<Vec2> corners) {
    return [corners = std::move(corners)](Vec2 point) {
        float nearest = 1e9f;
        bool isInside = false;
        // Starting from the last corner includes the closing edge.
        Vec2 from = corners.back();
        for (const Vec2& to : corners) {
            nearest = std::min(nearest, DistanceToSegment(point, from, to));
            // Counting one end only makes a shared corner count once and skips level edges, which
            // would divide by zero below.
            const bool spans = (from.y > point.y) != (to.y > point.y);
            if (spans && point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) isInside = !isInside;
            from = to;
        }
        return isInside ? -nearest : nearest;
    };
}

Shape Shapes::Grown(Shape shape, float margin) {
    return [shape = std::move(shape), margin](Vec2 point) { return shape(point) - margin; };
}

Shape Shapes::Outline(Shape shape, float width) {
    // Width 4 on a circle of radius 10 covers distances 8 to 12 from its centre.
    return [shape = std::move(shape), width](Vec2 point) { return std::abs(shape(point)) - width / 2; };
}

Shape Shapes::Without(Shape shape, Shape hole) {
    return
        [shape = std::move(shape), hole = std::move(hole)](Vec2 point) { return std::max(shape(point), -hole(point)); };
}

Shape Shapes::Within(Shape shape, Shape bounds) {
    // Cutting away everything outside the bounds leaves the overlap.
    return Without(std::move(shape), [bounds = std::move(bounds)](Vec2 point) { return -bounds(point); });
}

Shape Shapes::Union(std::vector<Shape> shapes) {
    return [shapes = std::move(shapes)](Vec2 point) {
        // With no shapes this stays far outside, so nothing is covered.
        float nearest = 1e9f;
        for (const Shape& shape : shapes) nearest = std::min(nearest, shape(point));
        return nearest;
    };
}

Shape Shapes::Mirrored(Shape shape) {
    return [shape = std::move(shape)](Vec2 point) { return shape({std::abs(point.x), point.y}); };
}

}  // namespace Engine
