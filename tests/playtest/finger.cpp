/*
 * Turns taps and steering into presses, moves and releases of one pointer. Steer puts the finger
 * on the stick if it is not there yet and leaves it down between calls, while Tap lifts it before
 * pressing a button. _stickCentre holds a value exactly while the finger is on the stick, and the
 * methods tell from it what to release.
 */
#include "playtest/finger.h"

#include "engine/canvas/controls.h"
#include "engine/core/area.h"
#include "engine/run.h"
#include "ui/buttons/my_button.h"
#include "ui/input/input_manager.h"

namespace Playtest {
namespace {

constexpr float PushPixels = 70;
/// As shares of the screen, the most comfortable first.
const Vec2 ThumbRests[] = {{0.5f, 0.28f}, {0.5f, 0.5f}, {0.5f, 0.75f}, {0.04f, 0.4f}, {0.96f, 0.4f}};

/// The stick is turned with the camera, so the push must be turned back.
Vec2 PushFor(const Vec3& direction) {
    const Vec2 wanted = Normalized(Vec2(direction.x, direction.z));
    // Projecting onto the two turned axes undoes the turn. If the stick's {1, 0} comes out as {0,
    // 1}, a wish for {0, 1} gives a push of {1, 0}.
    return {glm::dot(wanted, InputManager::CorrectedDirection({1, 0})),
            glm::dot(wanted, InputManager::CorrectedDirection({0, 1}))};
}

}  // namespace

bool Finger::CanTap(const Component* button) {
    if (!button || !button->IsActiveAndEnabled()) return false;
    const SceneObject& object = button->Object();
    if (const auto* own = object.Get<MyButton>(); own && !own->IsInteractable()) return false;
    const Vec2 point(object.Position());
    const bool isOnScreen = Area{{}, Run::Current().ScreenSize()}.Contains(point);
    // The button itself must be the listener at its middle, so one that is covered by something
    // else is refused.
    return isOnScreen && object.Get<Button>()->IsInteractable() && Pointer::ListenerAt(point) == &object;
}

bool Finger::Tap(const Component* button) {
    if (!CanTap(button)) return false;
    Lift();
    Pointer::Press(Vec2(button->Object().Position()));
    Pointer::Release();
    return true;
}

bool Finger::Steer(const Vec3& direction) {
    if (!_stickCentre && !PressStick()) return false;
    Pointer::Move(*_stickCentre + PushFor(direction) * PushPixels);
    return true;
}

void Finger::Lift() {
    // The exchange clears the centre as it tests it, so a second Lift releases nothing.
    if (std::exchange(_stickCentre, std::nullopt)) Pointer::Release();
}

bool Finger::PressStick() {
    for (const Vec2& rest : ThumbRests) {
        const Vec2 point = rest * Vec2(Run::Current().ScreenSize());
        if (Pointer::ListenerAt(point) != &InputManager::Instance()->Joystick->Object()) continue;
        Pointer::Press(point);
        _stickCentre = point;
        return true;
    }
    return false;
}

}  // namespace Playtest
