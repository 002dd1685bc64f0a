/*
 * Hands a component's requests on to the life cycle and the routine scheduler, and gives the
 * per-frame hooks a default body that takes the component off that tick's list on its first visit.
 */
#include "engine/scene/component.h"

#include "engine/routines/scheduler.h"
#include "engine/scene/life_cycle.h"

namespace Engine {
namespace {

// Both parameters are taken by value, so the coroutine itself holds them across the wait.
Routine CallAfter(Wait wait, Action<> action) {
    co_await wait;
    action();
}

}  // namespace

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    // While the stage is Built, storing the flag is enough: `Reconcile` reads it when the object
    // becomes active.
    if (_stage != Stage::Built) LifeCycle::Current().Reconcile(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineHandle handle;
    Routines::Start(*this, std::move(routine), handle);
    return handle;
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    Routines::Start(*this, std::move(routine), handle);
}

RoutineHandle Component::After(Wait wait, Action<> action) {
    return StartRoutine(CallAfter(wait, std::move(action)));
}

void Component::DestroyComponent() {
    LifeCycle::Current().DestroyLater(*this);
}

void Component::DestroyComponentImmediate() {
    LifeCycle::Current().DestroyNow(*this);
}

void Component::PhysicsStep() {
    LifeCycle::Current().LeaveTick(*this, PhysicsTick);
}

void Component::Frame() {
    LifeCycle::Current().LeaveTick(*this, FrameTick);
}

void Component::AfterFrame() {
    LifeCycle::Current().LeaveTick(*this, AfterFrameTick);
}

}  // namespace Engine
