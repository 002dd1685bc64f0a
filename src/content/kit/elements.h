#pragma once

#include "content/kit/sprites.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"

// The pieces that every canvas is built from. Sizes are units of the 540 x 960 reference screen.
namespace Content {

namespace Anchors {
inline const Vec2 Middle{0.5f, 0.5f};
inline const Vec2 Top{0.5f, 1};
inline const Vec2 Bottom{0.5f, 0};
inline const Vec2 Left{0, 0.5f};
inline const Vec2 Right{1, 0.5f};
inline const Vec2 TopLeft{0, 1};
inline const Vec2 TopRight{1, 1};
inline const Vec2 BottomLeft{0, 0};
inline const Vec2 BottomRight{1, 0};
}  // namespace Anchors

/// Where an element's middle lies, counted from a point of its parent with y up, and how large it is.
struct Box {
    Vec2 At;
    Vec2 Size;
    Vec2 Anchor = Anchors::Middle;
    Vec2 Stretch;

    /// The parent's rectangle less a margin.
    static Box Fill(float margin = 0) { return {{}, Vec2(-2 * margin), Anchors::Middle, {1, 1}}; }
};

SceneObject& AddScreenCanvas(SceneObject& parent, std::string name, int sortOrder);
/// Canvases in the scene, on which a unit is about a pixel of the reference screen. One lies on the floor, with its
/// top away from the camera; the other faces the camera and is drawn over the scene.
SceneObject& AddFloorCanvas(SceneObject& parent, std::string name, const Vec3& position = {});
SceneObject& AddFloatingCanvas(SceneObject& parent, std::string name, const Vec3& position);

SceneObject& AddRect(SceneObject& parent, std::string name, const Box& box);
Image& AddImage(SceneObject& parent, Sprite picture, const Box& box, Color tint = Color::White());
Label& AddLabel(SceneObject& parent, std::string text, float fontSize, const Box& box, Color tint = Color::White());
Label& AddLeftLabel(SceneObject& parent, std::string text, float fontSize, const Box& box, Color tint = Color::White());
/// An image that keeps touches from what lies below it.
Image& AddSolid(SceneObject& parent, Sprite picture, const Box& box);
/// Returns the fill, whose parent is the track.
Image& AddBar(SceneObject& parent, Color colour, const Box& box);
/// Slowly turning light behind a prize.
Image& AddRays(SceneObject& parent, const Box& box, Color colour = Palette::Gold);

/// The caption of a key, clear of its lip.
Label& AddCaption(SceneObject& key, std::string text);
/// The engine's plain button on a key of that colour; the object takes `name`.
Button& AddPlainButton(SceneObject& parent, std::string name, Color colour, const Box& box);

}  // namespace Content
