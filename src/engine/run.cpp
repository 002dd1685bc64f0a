/*
 * Sets up and tears down the one run that the engine works in, and drives its frames. The
 * constructor claims `currentRun`, through which the static accessors find the run and its device.
 * `Step` fixes the order of a frame, from clock and input through physics, hooks, routines and
 * tweens to destruction and layout. A pause skips the physics steps, frame hooks and followers,
 * but input, real-time waits, tweens and loads still get their turn.
 */
#include "engine/run.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/core/random.h"
#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "engine/input/pointer.h"
#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/rendering/virtual_camera.h"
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
    // Objects go while the run, its statics and its log are still in place, so code that runs on
    // destruction can use them. The store is flushed afterwards to include what that code writes.
    LifeCycle::Current().DestroyEverything();
    FlushStore();
    Detail::ResetRunStatics();
    Log::SetSink(nullptr);
    currentRun = nullptr;
}

Run& Run::Current() {
    if (!currentRun) throw std::logic_error("no Run is under way; start one before using the engine");
    return *currentRun;
}

Device& Device::Current() {
    Device* device = Run::Current().Setup().Machine;
    if (!device) throw std::logic_error("this Run has no device; name one in its RunSetup");
    return *device;
}

void Run::Step(float realSeconds) {
    LifeCycle& lifeCycle = LifeCycle::Current();
    Time::Advance(realSeconds, IsPaused());
    lifeCycle.BeginFrame();

    Pointer::Dispatch();
    lifeCycle.RunFirstFrameHooks();

    Physics::BeginSteps();
    // Asked before each step, because a hook or routine may pause in the middle; no further step
    // is then taken in this frame.
    while (!IsPaused() && Time::TakePhysicsStep()) {
        lifeCycle.RunPhysicsHooks();
        Physics::Step();
        Routines::ResumeAfterPhysicsStep();
    }
    Physics::EndSteps();

    if (!IsPaused()) lifeCycle.RunFrameHooks();
    Routines::ResumeAfterFrameHooks(IsPaused());
    Tweens::Update();

    // Asked again, since the hooks, routines and tweens above may have paused or resumed the run.
    if (!IsPaused()) {
        NavAgent::UpdateAll();
        Animator::UpdateAll();
        ParticleSystem::UpdateAll();
        // Follows the updates above, so a target moved there is framed in the same frame.
        CameraRig::UpdateAll();
        lifeCycle.RunAfterFrameHooks();
        Routines::ResumeAtEndOfFrame();
    }

    lifeCycle.RunDeferredDestruction();
    Scenes::FinishLoads();
    Canvas::LayOutAll();
}

void Run::Pause() {
    // Pauses nest: two calls need two `Resume` calls, and the hooks run only as the count leaves 0
    // and returns to it. A surplus `Resume` is ignored.
    if (_pauses++ > 0) return;
    LifeCycle::Current().RunPauseHooks(true);
    FlushStore();
}

void Run::FlushStore() const {
    if (_setup.Machine) _setup.Machine->Store().Flush();
}

void Run::Resume() {
    if (_pauses > 0 && --_pauses == 0) LifeCycle::Current().RunPauseHooks(false);
}

}  // namespace Engine
