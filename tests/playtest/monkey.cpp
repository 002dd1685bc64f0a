/*
 * Plays random touches on the pointer, driven by a countdown in frames. When it runs out, a held
 * pointer is released, a pending repeat presses the same point again, or a new gesture is drawn.
 */
#include "playtest/monkey.h"

#include "engine/canvas/controls.h"
#include "engine/run.h"
#include "engine/scene/scenes.h"

namespace Playtest {

void Monkey::Act() {
    if (--_framesLeft > 0) return;
    if (Pointer::IsDown()) {
        Pointer::Release();
        _framesLeft = _random.Range(1, 12);
    } else if (_repeatsLeft > 0) {
        --_repeatsLeft;
        // The countdown stays at zero or below here, so the next call releases: a repeated tap is
        // held for one frame.
        Pointer::Press(_point);
    } else {
        BeginGesture();
    }
}

void Monkey::BeginGesture() {
    const bool isDrag = _random.Value() < 0.4f;
    // Buttons get 0.6 * 0.7, or 42 percent, of the gestures.
    _point = isDrag || _random.Value() < 0.3f ? AnyPoint() : AnyButton();
    Pointer::Press(_point);
    if (isDrag) Pointer::Move(AnyPoint());
    _framesLeft = isDrag ? _random.Range(10, 120) : _random.Range(1, 5);
    _repeatsLeft = isDrag ? 0 : _random.Range(0, 3);
}

Vec2 Monkey::AnyPoint() {
    return Vec2{_random.Value(), _random.Value()} * Vec2(Run::Current().ScreenSize());
}

Vec2 Monkey::AnyButton() {
    const auto buttons = Scenes::FindAll<Button>();
    if (buttons.empty()) return AnyPoint();
    return Vec2(buttons[_random.Next() % buttons.size()]->Object().Position());
}

}  // namespace Playtest
