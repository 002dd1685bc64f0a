/*
 * Assembles window frames from pictures, captions and buttons placed in boxes. A window gets a
 * container that starts inactive, with a scaling body inside it; a prompt gets the same dressing
 * directly on its canvas. Two components work after each frame: one fits a panel to its rows, the
 * other ties the darkness behind a window to its body's scale. A frame must be dressed before a
 * row list is added, since the list takes the body's first child for its panel.
 */
#include "content/kit/windows.h"

#include <algorithm>

namespace Content {
namespace {

constexpr float TitleHeight = 68;
constexpr float ListTop = 50;
constexpr float ListMargin = 22;
constexpr float RowSpacing = 8;

class PanelFitter : public Component {
public:
    Ref<UiRect> Panel;

private:
    void AfterFrame() override {
        // Starts one spacing short, because each active row adds a spacing although the last needs
        // none. Two rows of 60 give 64 + 68 + 68 = 200: 50 above, 128 of rows and gaps, 22 below.
        // With no active row the sum stays at 64, under the 72 tested below.
        float height = ListTop + ListMargin - RowSpacing;
        for (const SceneObject* row : Object().Children()) {
            if (row->IsActiveSelf()) height += row->Get<UiRect>()->Size.y + RowSpacing;
        }
        // A list that is emptied as its window closes keeps its panel.
        if (height < ListTop + ListMargin) return;
        Panel->Size.y = height;
        Panel->Object().SetLocalPosition({0, -height / 2, 0});
    }
};

Box BodyBox(const FrameStyle& style) {
    return {{0, -30}, style.Size};
}

/// Returns the close button, if the style has one.
MyButton* DressAsFrame(SceneObject& body, const FrameStyle& style) {
    AddSolid(body, Sprites::Panel(), {{0, -style.Size.y / 2}, style.Size, Anchors::Top});
    // Leaves 65 free on either side until the cap takes over: a frame 430 wide gets a banner of
    // 300, and from 460 on it stays at 330.
    const Box banner{{0, 2}, {std::min(style.Size.x - 130, 330.f), TitleHeight}, Anchors::Top};
    AddCaption(AddSolid(body, Sprites::Key(style.Accent), banner).Object(), style.Title);
    if (!style.HasCloseButton) return nullptr;
    MyButton& close = AddButton(body, "Close", Sprites::Disc(Palette::Red), {{-20, -12}, {58, 58}, Anchors::TopRight});
    AddImage(close.Object(), Sprites::Cross(), {{0, 1}, {32, 32}});
    return &close;
}

/// Darkens the game behind a window as far as the window has grown. Touches pass through it.
class Shade : public Component {
public:
    Ref<SceneObject> Body;

private:
    // At half scale the alpha is 0.25. The clamp holds it at 0.5 should the scale pass 1.
    void AfterFrame() override { Object().Get<Image>()->Tint.A = 0.5f * Clamp01(Body->LocalScale().x); }
};

}  // namespace

Image& AddBadge(SceneObject& parent) {
    return AddImage(parent, Sprites::Alert(), {{-6, -6}, {32, 32}, Anchors::TopRight});
}

SceneObject& AddBareBody(BaseWindow& window, const Box& box) {
    window.Container = AddRect(window.Object(), "Container", Box::Fill());
    window.Container->SetActive(false);
    window.ScalingTransform = AddRect(*window.Container, "Body", box);
    window.ScaleUpDown = true;
    return *window.ScalingTransform;
}

SceneObject& AddFrame(BaseWindow& window, const FrameStyle& style) {
    SceneObject& body = AddBareBody(window, BodyBox(style));
    SceneObject& shade = AddImage(*window.Container, Sprite::White(), Box::Fill(), Palette::Ink.WithAlpha(0)).Object();
    shade.Add<Shade>().Body = body;
    // The shade is created after the body it refers to, so it has to be moved to the front of the
    // sibling order to lie behind it.
    shade.SetSiblingIndex(0);
    if (MyButton* close = DressAsFrame(body, style)) window.CloseButtons.emplace_back(close);
    return body;
}

Prompt AddPrompt(SceneObject& canvas, const FrameStyle& style) {
    AddSolid(canvas, Sprite::White(), Box::Fill()).Tint = Palette::Ink.WithAlpha(0.7f);
    SceneObject& body = AddRect(canvas, "Body", BodyBox(style));
    return {body, DressAsFrame(body, style)};
}

SceneObject& AddRowList(SceneObject& body) {
    SceneObject& list = AddRect(body, "Rows", {{0, -ListTop}, {-2 * ListMargin, 0}, Anchors::Top, {1, 0}});
    list.Add<StackLayout>().Spacing = RowSpacing;
    // Without a frame the first child would be the list itself or some other element, and the
    // fitter would resize that.
    list.Add<PanelFitter>().Panel = body.Children().front()->Get<UiRect>();
    return list;
}

Image& AddPrize(SceneObject& body, Sprite picture, Color light) {
    SceneObject& stage = AddRect(body, "Prize", {{0, -138}, {}, Anchors::Top});
    AddRays(stage, {{}, Vec2(250)}, light);
    AddImage(stage, Sprite::Glow(), {{}, Vec2(220)}, light.WithAlpha(0.5f));
    return AddImage(stage, picture, {{}, Vec2(136)});
}

}  // namespace Content
