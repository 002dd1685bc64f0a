#pragma once

#include "content/kit/elements.h"
#include "ui/windows/base_window.h"

namespace Content {

/// Makes a picture that catches touches a button of the game's kind; the object takes `name`.
template <class Kind = MyButton>
Kind& AddButton(SceneObject& parent, std::string name, Sprite picture, const Box& box) {
    SceneObject& object = AddSolid(parent, picture, box).Object();
    object.Name = std::move(name);
    object.Add<Button>();
    return object.Add<Kind>();
}

template <class Kind = MyButton>
Kind& AddTextButton(SceneObject& parent, std::string name, std::string caption, Color colour, const Box& box) {
    Kind& button = AddButton<Kind>(parent, std::move(name), Sprites::Key(colour), box);
    button.Text = AddCaption(button.Object(), std::move(caption));
    return button;
}

/// A square key with an emoji on it.
template <class Kind = MyButton>
Kind& AddIconButton(SceneObject& parent, std::string name, Sprite icon, const Box& box,
                    Color colour = Sprites::Neutral) {
    Kind& button = AddButton<Kind>(parent, std::move(name), Sprites::Key(colour), box);
    AddImage(button.Object(), icon, {{0, 3}, box.Size * 0.62f});
    return button;
}

/// A red mark on the top right corner of `parent`.
Image& AddBadge(SceneObject& parent);

/// A window component on an object that fills `canvas`.
template <class Window>
Window& AddWindow(SceneObject& canvas, std::string name) {
    return AddRect(canvas, std::move(name), Box::Fill()).Add<Window>();
}

/// Gives the window a closed container that pops in, and returns the part that pops.
SceneObject& AddBareBody(BaseWindow& window, const Box& box);

struct FrameStyle {
    std::string Title;
    Vec2 Size;
    Color Accent = Palette::Orange;
    bool HasCloseButton = true;
};

/// The same with a panel, a title banner and a close button, in the middle of the screen. The banner covers the top 40
/// units of the body, whose first child is the panel.
SceneObject& AddFrame(BaseWindow& window, const FrameStyle& style);

struct Prompt {
    SceneObject& Body;
    MyButton* CloseButton;
};

/// The same frame without a window behind it, on a darkened canvas that keeps touches from the game.
Prompt AddPrompt(SceneObject& canvas, const FrameStyle& style);

/// Stacks rows from below the banner of a frame, and keeps the panel just long enough to hold them.
SceneObject& AddRowList(SceneObject& body);

/// A window that presents one prize: its picture, how much of it, a line of text and a button.
namespace PrizeLayout {
inline const Vec2 Size{430, 450};
inline const Box Amount{{0, -252}, {380, 56}, Anchors::Top};
inline const Box Note{{0, -304}, {380, 30}, Anchors::Top};
inline const Box Button{{0, 66}, {300, 78}, Anchors::Bottom};
}  // namespace PrizeLayout

/// The picture of such a window, in front of turning light.
Image& AddPrize(SceneObject& body, Sprite picture, Color light = Palette::Gold);

}  // namespace Content
