/*
 * Lays out canvas rectangles. An outermost screen canvas is centred, scaled and sized to the
 * screen, then the rectangles below it take their anchor points from their parents' sizes. Stacks
 * are arranged afterwards, because they read those sizes.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>

#include "engine/core/area.h"
#include "engine/run.h"
#include "engine/scene/scene_object.h"

namespace Engine {

Vec2 UiRect::ParentSize() const {
    const UiRect* parent = Object().Parent()->Get<UiRect>();
    return parent ? parent->ResolvedSize() : Vec2(0);
}

void UiRect::LayOut() {
    // Measured from the parent's middle: anchor (1, 1) in a 200 by 100 parent gives (100, 50).
    Object().SetAnchorPoint({(Anchor - 0.5f) * ParentSize(), 0});
}

bool UiRect::Contains(const Vec2& screenPoint) const {
    if (std::abs(Object().WorldScale().x) < 1e-3f) return false;
    return Area::Around({}, ResolvedSize()).Contains(Object().ToLocal({screenPoint, 0}));
}

void StackLayout::Arrange() {
    // In a height of 100 with spacing 10, children 40 and 20 high land at y 30 and -10.
    float top = Object().Get<UiRect>()->ResolvedSize().y / 2;
    for (SceneObject* child : Object().Children()) {
        const UiRect* rect = child->Get<UiRect>();
        if (!rect || !child->IsActiveSelf()) continue;
        const float height = rect->ResolvedSize().y;
        child->SetLocalPosition({0, top - height / 2, 0});
        top -= height + Spacing;
    }
}

float Canvas::ScaleFactor() {
    const Vec2 fit = Vec2(Run::Current().ScreenSize()) / ReferenceSize;
    // The smaller ratio lets both sides fit: 1080 by 2400 gives min(2, 2.5) = 2.
    return std::min(fit.x, fit.y);
}

void Canvas::GatherRoots(Space space, std::vector<Canvas*>& roots) {
    roots.clear();
    ForEach([&](Canvas& canvas) {
        if (!canvas._isRoot || canvas.Mode != space) return;
        // Keeps the list sorted; equal orders stay in visiting order.
        roots.insert(std::ranges::upper_bound(roots, canvas.SortOrder, {}, &Canvas::SortOrder), &canvas);
    });
}

void Canvas::LayOutAll() {
    ForEach([](Canvas& canvas) { canvas.FitToScreen(); });
    StackLayout::ForEach([](StackLayout& stack) { stack.Arrange(); });
}

void Canvas::Created() {
    _isRoot = !Object().Parent()->GetInParents<Canvas>();
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (!_isRoot || Mode != Space::Screen) return;
    const Vec2 screen = Run::Current().ScreenSize();
    // The position doubles as a record of the last size fitted, so an unchanged screen costs
    // nothing.
    if (Vec2(Object().LocalPosition()) == screen / 2.f) return;
    Object().SetLocalPosition({screen / 2.f, 0}).SetLocalScale(ScaleFactor());
    Object().Get<UiRect>()->Size = screen / ScaleFactor();
    for (UiRect* rect : Object().GetAllInChildren<UiRect>()) rect->LayOut();
}

}  // namespace Engine
