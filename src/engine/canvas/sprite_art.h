#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/canvas/sprite.h"

namespace Engine {

/// How far a point is outside a shape; negative inside. Points count from the sprite's middle, y up.
using Shape = std::function<float(Vec2)>;

namespace Shapes {

Shape RoundRect(Vec2 center, Vec2 size, float radius);
Shape Circle(Vec2 center, float radius);
Shape Ellipse(Vec2 center, Vec2 radii);
Shape Line(Vec2 from, Vec2 to, float width);
Shape Polygon(std::vector<Vec2> corners);
Shape Grown(Shape shape, float margin);
Shape Outline(Shape shape, float width);
Shape Without(Shape shape, Shape hole);
Shape Within(Shape shape, Shape bounds);
Shape Union(std::vector<Shape> shapes);
/// The right half of `shape`, and its mirror image on the left.
Shape Mirrored(Shape shape);

}  // namespace Shapes

/// One coat of paint.
struct Coat {
    Shape Covers;
    Color Colour;
    /// With it the colour runs from `Colour` at the sprite's top to this at its bottom.
    std::optional<Color> BottomColour;
    /// The width of the edge; without it the edge is crisp at any size.
    float Softness = 0;
};

struct SpriteArt {
    std::string Name;
    Vec2 Size{64, 64};
    /// From the bottom up; an emoji has none.
    std::vector<Coat> Coats;
    /// This much of each side keeps its size when the sprite is stretched into a panel.
    float Border = 0;
};

/// Gives the name its picture for the rest of the process. It is rasterised when it is first drawn.
Sprite PaintSprite(SpriteArt art);

}  // namespace Engine
