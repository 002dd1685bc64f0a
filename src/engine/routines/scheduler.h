#pragma once

#include "engine/fwd.h"
#include "engine/routines/routine.h"

/// Resumes the run's routines, in the order in which they were started. For the engine only.
namespace Engine::Routines {

/// Sets `handle` before the routine's first line runs.
void Start(Component& host, Routine routine, RoutineHandle& handle);

/// Those whose frame has come or whose time is up; during a pause only the real-time ones.
void ResumeAfterFrameHooks(bool isPaused);
void ResumeAfterPhysicsStep();
void ResumeAtEndOfFrame();

}  // namespace Engine::Routines
