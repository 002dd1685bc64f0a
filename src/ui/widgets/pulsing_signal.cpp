/*
 * Fades a picture in and throbs its scale until stopped, keeping the endless scale tween in a
 * handle that also tells whether it is pulsing.
 */
#include "ui/widgets/pulsing_signal.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/scene/scene_object.h"

namespace UI {
namespace {

constexpr float StepSeconds = 0.25f;

}  // namespace

void PulsingSignal::Start() {
    _pulse.Kill();
    Tweens::Kill(*Image);
    Tweens::Fade(*Image, 1, StepSeconds);
    // The throb swings between its starting scale and 1.25, so a restart midway must first return
    // to 1.
    _pulse = Tweens::Scale(Image->Object().SetLocalScale(1), 1.25f, StepSeconds).SetLoops(LoopForever, LoopType::Yoyo);
}

void PulsingSignal::Stop() {
    _pulse.Kill();
    Tweens::Kill(*Image);
    Tweens::Fade(*Image, 0, StepSeconds);
    Image->Object().SetLocalScale(1);
}

}  // namespace UI
