/*
 * Builds tweens for canvas parts: single numbers go through Field, while a whole colour needs
 * Custom.
 */
#include "engine/canvas/canvas_tweens.h"

namespace Engine::Tweens {

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return Field(group, group.Alpha, alpha, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
    return Field(graphic, graphic.Tint.A, alpha, duration);
}

Tween Tint(Graphic& graphic, Color colour, float duration) {
    return Custom(graphic, duration, [&graphic, colour] {
        // The starting tint is captured when this inner function runs, not when Tint is called.
        return Motion{
            [&graphic, from = graphic.Tint, colour](float share) { graphic.Tint = Lerp(from, colour, share); }};
    });
}

Tween Fill(Image& image, float amount, float duration) {
    return Field(image, image.FillAmount, amount, duration);
}

}  // namespace Engine::Tweens
