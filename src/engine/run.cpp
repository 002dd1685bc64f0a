#include "engine/run.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"
#include "engine/tweens/tweens.h"

namespace Engine {
namespace {

Run* currentRun = nullptr;

}  // namespace

Run::Run(RunSetup setup) : _setup(std::move(setup)) {
    if (currentRun) throw std::logic_error("a Run is under way; end it before starting the next");
    currentRun = this;
    Detail::ResetRunStatics();
    Log::SetSink(_setup.Log);
    Random() = RandomSource(_setup.Seed);
}

Run::~Run() {
    _isEnding = true;
    LifeCycle::Current().DestroyEverything();
    Detail::ResetRunStatics();
    Log::SetSink(nullptr);
    currentRun = nullptr;
}

Run& Run::Current() {
    if (!currentRun) throw std::logic_error("no Run is under way; start one before using the engine");
    return *currentRun;
}

void Run::Step(float realSeconds) {
    LifeCycle& lifeCycle = LifeCycle::Current();
    Time::Advance(realSeconds, IsPaused());
    lifeCycle.BeginFrame();

    lifeCycle.RunFirstFrameHooks();

    while (!IsPaused() && Time::TakePhysicsStep()) {
        lifeCycle.RunPhysicsHooks();
        Routines::ResumeAfterPhysicsStep();
    }

    if (!IsPaused()) lifeCycle.RunFrameHooks();
    Routines::ResumeAfterFrameHooks(IsPaused());
    Tweens::Update();

    if (!IsPaused()) {
        lifeCycle.RunAfterFrameHooks();
        Routines::ResumeAtEndOfFrame();
    }

    lifeCycle.RunDeferredDestruction();
    Scenes::FinishLoads();
}

void Run::Pause() {
    if (_pauses++ == 0) LifeCycle::Current().RunPauseHooks(true);
}

void Run::Resume() {
    if (_pauses > 0 && --_pauses == 0) LifeCycle::Current().RunPauseHooks(false);
}

}  // namespace Engine
