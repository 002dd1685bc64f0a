/*
 * Turns queued presses, moves and releases into calls on the listeners of one object at a time.
 * Input is only queued as it arrives; Dispatch works through it in order, and a press picks the
 * object that holds the touch until it ends. The search tries the screen canvases first and
 * colliders in the world after them, then climbs to the nearest ancestor with a listener. All
 * state sits in the one shared finger.
 */
#include "engine/input/pointer.h"

#include <ranges>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"
#include "engine/scene/scene_object.h"

namespace Engine::Pointer {
namespace {

struct Touch {
    enum class Kind { Press, Move, Release };

    Kind Type;
    Vec2 Point;
};

struct Finger {
    std::vector<Touch> Queue;
    std::vector<Canvas*> Canvases;
    Ref<SceneObject> Holder;
    Vec2 Position;
    bool IsDown = false;
    bool WentDown = false;
    bool IsOverHolder = false;
};

RunStatic<Finger> finger;

// Searches depth first, children from last to first and the object itself after them, so a later
// sibling wins over an earlier one and a child over its parent. The early returns cut off the
// whole branch, while a graphic that does not catch still lets its children be hit.
SceneObject* TargetBelow(SceneObject& object, Vec2 point) {
    if (!object.IsActiveSelf()) return nullptr;
    if (const Canvas* canvas = object.Get<Canvas>(); canvas && !canvas->IsEnabled()) return nullptr;
    if (const CanvasGroup* group = object.Get<CanvasGroup>(); group && !group->BlocksRaycasts) return nullptr;
    for (SceneObject* child : std::views::reverse(object.Children())) {
        if (SceneObject* hit = TargetBelow(*child, point)) return hit;
    }
    const Graphic* graphic = object.Get<Graphic>();
    const bool catches = graphic && graphic->IsRaycastTarget && graphic->IsEnabled();
    return catches && object.Get<UiRect>()->Contains(point) ? &object : nullptr;
}

SceneObject* ColliderAt(Vec2 point) {
    const Camera* camera = Camera::Main();
    const Collider* hit = camera ? Physics::Pick(camera->Object().Position(), camera->RayThrough(point)) : nullptr;
    return hit ? &hit->Object() : nullptr;
}

void TellHolder(FunctionRef<void(PointerListener&)> tell) {
    // The copy keeps the loop on one object even if a listener changes the finger's holder. The
    // size is read anew on each pass, as a listener may add components.
    const Ref<SceneObject> holder = finger->Holder;
    for (std::size_t i = 0; holder && i < holder->Components().size(); ++i) {
        Component& component = *holder->Components()[i];
        auto* listener = dynamic_cast<PointerListener*>(&component);
        if (listener && component.IsActiveAndEnabled()) Log::Guarded(typeid(component), [&] { tell(*listener); });
    }
}

void GoUp() {
    if (!std::exchange(finger->IsDown, false)) return;
    // Decided before anyone is told, since a listener may move or hide things in `PointerUp`.
    const bool isClick = finger->Holder && ListenerAt(finger->Position) == finger->Holder;
    TellHolder([](PointerListener& listener) { listener.PointerUp(finger->Position); });
    if (isClick) TellHolder([](PointerListener& listener) { listener.PointerClicked(); });
    finger->Holder = nullptr;
}

void GoDown(Vec2 point) {
    // A press without a release before it first ends the old touch, at the old position.
    GoUp();
    finger->Position = point;
    finger->IsDown = finger->WentDown = finger->IsOverHolder = true;
    finger->Holder = ListenerAt(point);
    TellHolder([&](PointerListener& listener) { listener.PointerDown(point); });
}

void Slide(Vec2 point) {
    finger->Position = point;
    if (!finger->Holder) return;
    const UiRect* rect = finger->Holder->Get<UiRect>();
    const bool isOver = !rect || rect->Contains(point);
    TellHolder([&](PointerListener& listener) { listener.PointerDragged(point); });
    // Fires only on the step from inside to outside; coming back in arms it again.
    if (std::exchange(finger->IsOverHolder, isOver) && !isOver) {
        TellHolder([](PointerListener& listener) { listener.PointerExited(); });
    }
}

}  // namespace

void Press(Vec2 point) {
    finger->Queue.push_back({Touch::Kind::Press, point});
}

void Move(Vec2 point) {
    finger->Queue.push_back({Touch::Kind::Move, point});
}

void Release() {
    finger->Queue.push_back({Touch::Kind::Release, {}});
}

Vec2 Position() {
    return finger->Position;
}

bool IsDown() {
    return finger->IsDown;
}

bool WentDownThisFrame() {
    return finger->WentDown;
}

SceneObject* UiAt(Vec2 point) {
    Canvas::GatherRoots(Canvas::Space::Screen, finger->Canvases);
    for (const Canvas* canvas : std::views::reverse(finger->Canvases)) {
        if (SceneObject* hit = TargetBelow(canvas->Object(), point)) return hit;
    }
    return nullptr;
}

SceneObject* ListenerAt(Vec2 point) {
    SceneObject* object = UiAt(point);
    // A raycast target hides the colliders behind it even when neither it nor its parents listen.
    if (!object) object = ColliderAt(point);
    while (object && !object->Get<PointerListener>()) object = object->Parent();
    return object;
}

void Dispatch() {
    finger->WentDown = false;
    // Reached by index and copied, because a listener that queues a touch can make the vector
    // reallocate.
    for (std::size_t i = 0; i < finger->Queue.size(); ++i) {
        switch (const Touch touch = finger->Queue[i]; touch.Type) {
            case Touch::Kind::Press: GoDown(touch.Point); break;
            case Touch::Kind::Move: Slide(touch.Point); break;
            case Touch::Kind::Release: GoUp(); break;
        }
    }
    finger->Queue.clear();
}

}  // namespace Engine::Pointer
