/*
 * Plays the button's answers to a click: a shake with a red flash, or a pulse. Both settle the
 * object first, so that each starts upright and at normal size.
 */
#include "economy/income/travel_button.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "foundation/helpers/tween_shortcuts.h"

namespace Gameplay {

void TravelButton::PlayRefusal() {
    SceneObject& object = Settle();
    // Three whole swings and a half one back to rest make 3.5; by default a swing takes 0.5 / 3.5,
    // about 0.14 seconds.
    const float swing = RotateFullTime / 3.5f;
    const Sequence shake = Tweens::NewSequence(object);
    for (const float angle : {RotateAngle, -RotateAngle, RotateAngle}) {
        shake.Append(Tweens::LocalRotate(object, Euler(0, 0, angle), swing));
    }
    shake.Append(Tweens::LocalRotate(object, Euler(0, 0, 0), swing / 2));

    // Settle ends the tweens of the button's object; the tint runs on Face and is ended apart.
    Tweens::Kill(*Face);
    Tweens::NewSequence(*Face)
        .Append(Tweens::Tint(*Face, RedColor, ColoringFullTime / 2))
        .Append(Tweens::Tint(*Face, DefaultColor, ColoringFullTime / 2));
}

void TravelButton::PlayPulse() {
    Pulse(Settle(), 1.25f, 0.25f, 0.25f);
}

SceneObject& TravelButton::Settle() {
    Tweens::Kill(Object());
    return Object().SetLocalRotation(Euler(0, 0, 0)).SetLocalScale(1);
}

}  // namespace Gameplay
