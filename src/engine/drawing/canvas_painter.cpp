/*
 * Walks the object trees under canvas roots and turns their images and labels into quads in a
 * shared batch. Each public pass gathers its roots, and AddTree then carries a colour downwards
 * that picks up group opacity and the shade of held buttons. Images are cut up here, while labels
 * go to the text setter. The caller must have begun the batch with a matching view projection and
 * the atlas texture; AddImage puts that texture back after using another.
 */
#include "engine/drawing/canvas_painter.h"

#include <algorithm>

#include "engine/canvas/controls.h"
#include "engine/canvas/sprite_art.h"

namespace Engine {
namespace {

/// No canvas in the scene reaches further than this from its object.
constexpr float SceneCanvasReach = 3;
constexpr float HeldShade = 0.78f;

/// The four lines that cut an axis into border, middle and border.
std::array<float, 4> Cuts(float from, float to, float borderShare) {
    // From -50 to 50 with a share of 0.1 this gives -50, -40, 40 and 50.
    return {from, Lerp(from, to, borderShare), Lerp(to, from, borderShare), to};
}

}  // namespace

CanvasPainter::CanvasPainter(Atlas& atlas, QuadBatch& quads, TextureFinder findTexture)
    : _atlas(atlas), _quads(quads), _text(atlas, quads), _findTexture(std::move(findTexture)) {}

void CanvasPainter::AddInScene(Canvas::Space space, const View& view) {
    Canvas::GatherRoots(space, _roots);
    for (const Canvas* canvas : _roots) {
        if (view.Sees({canvas->Object().Position(), SceneCanvasReach})) AddTree(canvas->Object(), Color::White());
    }
}

void CanvasPainter::AddOnScreen() {
    Canvas::GatherRoots(Canvas::Space::Screen, _roots);
    for (const Canvas* canvas : _roots) AddTree(canvas->Object(), Color::White());
}

void CanvasPainter::AddTree(const SceneObject& object, Color inherited) {
    // Returning here drops the whole subtree, not just this object.
    if (!object.IsActiveSelf() || object.LocalScale().x == 0) return;
    if (const Canvas* canvas = object.Get<Canvas>(); canvas && !canvas->IsEnabled()) return;
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
    if (const CanvasGroup* group = object.Get<CanvasGroup>()) inherited.A *= Clamp01(group->Alpha);
    if (inherited.A <= 0) return;
    if (const Button* button = object.Get<Button>(); button && button->IsHeld())
        inherited = inherited.Shaded(HeldShade);

    // A disabled or clear graphic hides only itself; its children are still visited.
    if (const Graphic* graphic = object.Get<Graphic>(); graphic && graphic->IsEnabled() && graphic->Tint.A > 0) {
        const Vec2 size = object.Get<UiRect>()->ResolvedSize();
        if (const auto* image = dynamic_cast<const Image*>(graphic)) AddImage(*image, size, inherited);
        if (const auto* label = dynamic_cast<const Label*>(graphic))
            _text.Add(*label, size, inherited, Canvas::ScaleFactor());
    }
    for (const SceneObject* child : object.Children()) AddTree(*child, inherited);
}

void CanvasPainter::AddImage(const Image& image, Vec2 size, const Color& inherited) {
    const Mat4& pose = image.Object().WorldMatrix();
    const Gl::Bytes colour = QuadBatch::Covering(image.Tint * inherited);
    if (image.Texture) {
        _quads.SetTexture(_findTexture(*image.Texture));
        _quads.Add(pose, Area::Around({}, size), {{0, 0}, {1, 1}}, colour);
        // Later quads take their texels from the atlas, so its texture has to be current again.
        _quads.SetTexture(_atlas.Texture());
    }
    // The shares below divide by the size, so an empty one must stop here.
    if (image.Texture || !image.Picture || size.x <= 0 || size.y <= 0) return;

    const SpriteArt& art = image.Picture.Art();
    // Opposite borders may meet but not cross: a border of 8 on a panel 10 high becomes 5.
    const float border = std::min({art.Border, size.x / 2, size.y / 2});
    // A panel needs only the detail of its corners, however far its middle is stretched.
    const float shownHeight = border > 0 ? art.Size.y * border / art.Border : size.y;
    const Area texels = _atlas.Find(image.Picture, shownHeight * Canvas::ScaleFactor());
    const auto xs = Cuts(-size.x / 2, size.x / 2, border / size.x);
    const auto ys = Cuts(-size.y / 2, size.y / 2, border / size.y);
    const auto us = Cuts(texels.Min.x, texels.Max.x, art.Border / art.Size.x);
    const auto vs = Cuts(texels.Min.y, texels.Max.y, art.Border / art.Size.y);
    const float filledTo = Lerp(xs[0], xs[3], image.FillAmount);
    for (int x = 0; x < 3; ++x) {
        // At half fill, a panel 100 wide with borders of 10 is filled up to 0. The middle column,
        // from -40 to 40, stops there with its texels cut at the same share, and the right column
        // is skipped.
        const float right = std::min(xs[x + 1], filledTo);
        if (right <= xs[x]) continue;
        const float rightTexel = Lerp(us[x], us[x + 1], (right - xs[x]) / (xs[x + 1] - xs[x]));
        for (int y = 0; y < 3; ++y) {
            // Rows have no height when there is no border, or when the borders use up the whole
            // height.
            if (ys[y + 1] <= ys[y]) continue;
            _quads.Add(pose, {{xs[x], ys[y]}, {right, ys[y + 1]}}, {{us[x], vs[y]}, {rightTexel, vs[y + 1]}}, colour);
        }
    }
}

}  // namespace Engine
