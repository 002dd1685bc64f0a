#pragma once

#include "engine/canvas/graphics.h"
#include "engine/tweens/tween.h"
#include "foundation/namespaces.h"

namespace UI {

/// A mark on a button that throbs until the player has had a look.
class PulsingSignal {
public:
    Ref<Engine::Image> Image;

    void Start();
    void Stop();
    void HideAtOnce() { Image->Tint.A = 0; }
    bool IsPulsing() const { return _pulse.IsActive(); }

private:
    Tween _pulse;
};

}  // namespace UI
