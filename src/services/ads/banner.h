#pragma once

#include <string>

#include "engine/canvas/canvas.h"
#include "engine/core/event.h"
#include "foundation/namespaces.h"

namespace Quillmont {

/// The backdrop of the banner: hidden until the first banner has loaded, then shown for good.
class BannerSubstrate : public Component {
public:
    Ref<Engine::CanvasGroup> CanvasGroup;

private:
    void Created() override;
};

/// Tells, every so often, that the network can be reached and a banner could be refreshed.
class BannerTimer : public Component {
public:
    Event<> OnFiveMinutesCompleteEvent;
    float Timer = 300;
    std::string ProbeAddress;

    void StartTimer() { RestartRoutine(_timerRoutine, Cycle()); }

private:
    void Disabled() override { _timerRoutine.Stop(); }
    Routine Cycle();

    RoutineHandle _timerRoutine;
};

}  // namespace Quillmont
