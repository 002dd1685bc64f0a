/*
 * Creates canvases and the basic elements on them, so that screens can be described in single
 * calls. Images, labels and keys all pass through `AddRect`, which turns a `Box` into a position
 * and a `UiRect`; the larger pieces add their own settings to what it returns. Each call hangs a
 * new object under `parent` and returns the object or its component for further changes.
 */
#include "content/kit/elements.h"

#include <algorithm>

#include "content/view.h"
#include "ui/visuals/scene_visuals.h"

namespace Content {
namespace {

// At this scale a picture of 130 canvas units is 2.5 scene units wide.
constexpr float SceneUnitsPerCanvasUnit = 1.f / 52;
/// Clear of carpets and tiles.
constexpr float FloorCanvasHeight = 0.06f;

SceneObject& AddSceneCanvas(SceneObject& parent, std::string name, const Vec3& position, Canvas::Space space,
                            float pitch) {
    SceneObject& canvas = parent.AddChild(std::move(name), position);
    canvas.SetLocalRotation(Euler(pitch, 0, 0)).SetLocalScale(SceneUnitsPerCanvasUnit);
    canvas.Add<Canvas>().Mode = space;
    return canvas;
}

}  // namespace

SceneObject& AddScreenCanvas(SceneObject& parent, std::string name, int sortOrder) {
    SceneObject& canvas = parent.AddChild(std::move(name));
    canvas.Add<UiRect>();
    canvas.Add<Canvas>().SortOrder = sortOrder;
    return canvas;
}

SceneObject& AddFloorCanvas(SceneObject& parent, std::string name, const Vec3& position) {
    // A pitch of 90 degrees lays the canvas flat. The lift comes on top of `position`, so callers
    // give the height of the floor itself.
    return AddSceneCanvas(parent, std::move(name), position + Axes::Up * FloorCanvasHeight, Canvas::Space::World, 90);
}

SceneObject& AddFloatingCanvas(SceneObject& parent, std::string name, const Vec3& position) {
    return AddSceneCanvas(parent, std::move(name), position, Canvas::Space::OverWorld, CameraPitch);
}

// `Size` is added to the stretched share of the parent. With a stretch of {1, 1}, a size of -20
// gives an element 20 units smaller than its parent each way.
SceneObject& AddRect(SceneObject& parent, std::string name, const Box& box) {
    SceneObject& object = parent.AddChild(std::move(name), {box.At, 0});
    auto& rect = object.Add<UiRect>();
    rect.Size = box.Size;
    rect.Anchor = box.Anchor;
    rect.Stretch = box.Stretch;
    return object;
}

Image& AddImage(SceneObject& parent, Sprite picture, const Box& box, Color tint) {
    auto& image = AddRect(parent, "Image", box).Add<Image>();
    image.Picture = picture;
    image.Tint = tint;
    return image;
}

Label& AddLabel(SceneObject& parent, std::string text, float fontSize, const Box& box, Color tint) {
    auto& label = AddRect(parent, "Label", box).Add<Label>();
    label.Text = std::move(text);
    label.FontSize = fontSize;
    label.Tint = tint;
    return label;
}

Label& AddLeftLabel(SceneObject& parent, std::string text, float fontSize, const Box& box, Color tint) {
    Label& label = AddLabel(parent, std::move(text), fontSize, box, tint);
    label.Alignment = Label::Align::Left;
    return label;
}

Image& AddSolid(SceneObject& parent, Sprite picture, const Box& box) {
    Image& image = AddImage(parent, picture, box);
    image.IsRaycastTarget = true;
    return image;
}

Image& AddBar(SceneObject& parent, Color colour, const Box& box) {
    SceneObject& track = AddImage(parent, Sprites::BarTrack(), box).Object();
    // The margin shrinks with the track, so that a thin bar still has a fill: 2 units for a height
    // of 12, and 3.5 from 21 upwards.
    return AddImage(track, Sprites::BarFill(colour), Box::Fill(std::min(3.5f, box.Size.y / 6)));
}

Image& AddRays(SceneObject& parent, const Box& box, Color colour) {
    Image& rays = AddImage(parent, Sprites::Rays(), box, colour.WithAlpha(0.75f));
    auto& spin = rays.Object().Add<TransformRotator>();
    spin.RotationAxis = TransformRotator::Axis::Back;
    spin.RotationSpeed = 20;
    spin.Update = TransformRotator::UpdateType::Frame;
    spin.RotateByStart = true;
    return rays;
}

Label& AddCaption(SceneObject& key, std::string text) {
    // This is the key's own size without any stretch, so the key needs a fixed height. A key 50
    // high gets letters of size 22; from about 73 on they stay at 32.
    const float height = key.Get<UiRect>()->Size.y;
    // The text fills the key less 11 units at each side. Raised by 3, it keeps 5 units free above
    // and 11 below, where the key's darker lip is.
    return AddLabel(key, std::move(text), std::min(height * 0.44f, 32.f),
                    {{0, 3}, {-22, -16}, Anchors::Middle, {1, 1}});
}

Button& AddPlainButton(SceneObject& parent, std::string name, Color colour, const Box& box) {
    SceneObject& key = AddSolid(parent, Sprites::Key(colour), box).Object();
    // `AddSolid` has named the object "Image", as it does for any picture, so the proper name is
    // set afterwards.
    key.Name = std::move(name);
    return key.Add<Button>();
}

}  // namespace Content
