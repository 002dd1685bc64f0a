/*
 * Declares tweens of opacity, tint and fill, each given the target part, the end value and a
 * duration.
 */
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics.h"
#include "engine/tweens/tweens.h"

namespace Engine::Tweens {

Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Tint(Graphic& graphic, Color colour, float duration);
Tween Fill(Image& image, float amount, float duration);

}  // namespace Engine::Tweens
