#pragma once

#include "engine/canvas/graphics.h"
#include "engine/core/event.h"
#include "foundation/singleton.h"

namespace UI {

/// A marker in the world that gets an icon on the screen for as long as it exists.
class NavPointer : public Component {
public:
    static inline RunStatic<Event<NavPointer&>> OnAdd;
    static inline RunStatic<Event<NavPointer&>> OnRemove;

    Sprite Icon;
    Sprite Arrow;

private:
    void Created() override;
    void FirstFrame() override { OnAdd->Raise(*this); }
    void Destroyed() override { OnRemove->Raise(*this); }
};

/// An upright emblem, with an arrow while its target is out of view. Unturned, the icon's +y points back at the hero.
class NavPointerIcon : public Component {
public:
    Ref<Image> Icon;
    Ref<Image> Arrow;
    /// Where the emblem sits while the arrow shows.
    Vec3 DefaultIconPosition;

    void SetSprites(Sprite icon, Sprite arrow);
    void SetIconSprite(Sprite icon) { Icon->Picture = icon; }
    void SetIconPosition(const Vec2& screenPoint, const Quat& rotation);
    void EnableArrow(bool value);
    void Show();
    void Hide();

private:
    void Created() override;

    bool _isShown = true;
};

/// An icon whose face tells how long the mishap has been waiting. It is shown from the start.
class ActivityPointerIcon : public NavPointerIcon {
public:
    float AppearanceDelay = 3.5f;

private:
    void Created() override;
};

/// Keeps one icon for each pointer, on the way from the hero to it and within the view.
class NavPointerProvider : public Singleton<NavPointerProvider> {
public:
    Template IconPrefab;
    Ref<SceneObject> PointerParent;

private:
    void Enabled() override;
    void Disabled() override;
    void AfterFrame() override;
    void Add(NavPointer& pointer);
    void Remove(NavPointer& pointer);

    std::vector<std::pair<Ref<NavPointer>, Ref<NavPointerIcon>>> _pointers;
};

}  // namespace UI
