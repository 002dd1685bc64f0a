#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/listed.h"

namespace Engine {

/// A rectangle centred on its object. The object's local position counts from the anchor.
class UiRect : public Component {
public:
    Vec2 Size;
    /// A point of the parent's rectangle: (0, 0) is its bottom left corner and (1, 1) its top right.
    Vec2 Anchor{0.5f, 0.5f};
    /// The share of the parent's size that is added to `Size`.
    Vec2 Stretch;

    Vec2 ResolvedSize() const { return Size + Stretch * ParentSize(); }
    bool Contains(const Vec2& screenPoint) const;

private:
    friend class Canvas;

    void Created() override { LayOut(); }
    void Enabled() override { LayOut(); }

    Vec2 ParentSize() const;
    void LayOut();
};

/// Sets its active children one below the other, from the top of its rectangle.
class StackLayout : public Listed<StackLayout> {
public:
    float Spacing = 0;

    void Arrange();
};

/// The root of a tree of images and labels, drawn parents first. Below another canvas it is only a switch for its
/// part of the tree.
class Canvas : public Listed<Canvas> {
public:
    enum class Space {
        /// Fills the screen, scaled so that the reference size fits. World positions in it are screen points.
        Screen,
        /// Part of the scene, hidden by what stands in front of it.
        World,
        /// Placed in the scene but drawn over it.
        OverWorld,
    };

    static inline const Vec2 ReferenceSize{540, 960};

    /// Screen pixels for each unit of a screen canvas.
    static float ScaleFactor();
    /// Fills `roots` with the outermost canvases of a space, from the bottom up.
    static void GatherRoots(Space space, std::vector<Canvas*>& roots);
    /// For the frame loop.
    static void LayOutAll();

    Space Mode = Space::Screen;
    int SortOrder = 0;

private:
    void Created() override;
    void FitToScreen();

    bool _isRoot = false;
};

/// Fades everything below it, and decides whether that takes touches.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    /// Off, buttons still catch touches but do not answer them.
    bool Interactable = true;
    /// Off, touches pass through.
    bool BlocksRaycasts = true;
};

}  // namespace Engine
