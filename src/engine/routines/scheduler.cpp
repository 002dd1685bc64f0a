/*
 * Keeps the started coroutines in one list and resumes those whose wait is over, at three points
 * of a frame. `Start` runs a routine up to its first wait; after each run, `Resume` notes when and
 * in what state the new wait began, and the later checks compare against that. Ended routines
 * leave the list at the start of `ResumeAfterFrameHooks`, before its loop.
 */
#include "engine/routines/scheduler.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Stopping only makes `IsRunning` false; the coroutine's frame is freed later, when nothing is running in it.
struct RunningRoutine {
    // `Era` copies the host's number, so a change of that number ends all routines the host
    // started before it.
    RunningRoutine(Component& host, Routine routine) : Code(std::move(routine)), Host(host), Era(host._routineEra) {}

    bool IsRunning() const {
        if (IsStopped || Code._frame.done() || !Host || Host->_routineEra != Era) return false;
        const Lifetime owner = Code._frame.promise().Owner;
        if (owner.Serial() != 0 && !owner.IsAlive()) return false;
        const SceneObject& object = Host->Object();
        // Comparing the counter catches an object that was switched off and on again between two
        // resumes, which its present state would not show.
        return Awaits(Wait::Kind::RealSeconds) ||
               (object.IsActiveInHierarchy() && object._timesSwitchedOff == TimesSwitchedOff && !WaitedWhileOff);
    }

    bool Awaits(Wait::Kind kind) const { return Code._frame.promise().Awaited.Until == kind; }

    double AwaitedClock() const { return Awaits(Wait::Kind::RealSeconds) ? Time::RealNow() : Time::Now(); }

    bool IsTimeUp() const {
        // Sums of frame times fall a hair short of the round numbers that they stand for.
        constexpr double Slack = 1e-6;
        return Time::FrameCount() > WaitFrame && AwaitedClock() + Slack >= WakeTime;
    }

    void Resume() {
        Log::Guarded(typeid(*Host), [&] { Code._frame.resume(); });
        // The routine may have destroyed its own host. There is nothing left to note then, and
        // `IsRunning` is false from here on.
        if (!Host) return;
        // Uses the clock of the new wait: `Seconds(0.5)` asked for at game time 2 wakes at 2.5.
        WakeTime = AwaitedClock() + Code._frame.promise().Awaited.Duration;
        WaitFrame = Time::FrameCount();
        TimesSwitchedOff = Host->Object()._timesSwitchedOff;
        WaitedWhileOff = !Host->Object().IsActiveInHierarchy();
    }

    Routine Code;
    Ref<Component> Host;
    unsigned Era;
    // Reads `Host`, so it must stay declared below it: members are initialised in order of
    // declaration.
    unsigned TimesSwitchedOff = Host->Object()._timesSwitchedOff;
    double WakeTime = 0;
    std::uint64_t WaitFrame = 0;
    bool WaitedWhileOff = false;
    bool IsStopped = false;
};

// Rethrowing leaves the coroutine done, and lets `Resume` log the error under the host's name.
void Routine::promise_type::unhandled_exception() {
    throw;
}

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() {
    // The handle is emptied first, so a second `Stop` does nothing.
    if (const auto routine = std::exchange(_routine, {}).lock()) routine->IsStopped = true;
}

namespace Routines {
namespace {

RunStatic<std::vector<std::shared_ptr<RunningRoutine>>> started;

template <class IsDue>
void ResumeEach(IsDue isDue) {
    auto& routines = *started;
    // `end` is fixed beforehand: routines started during the loop have already run to their first
    // wait and are left for a later pass. An index survives the list growing, where an iterator
    // might not.
    for (std::size_t i = 0, end = routines.size(); i < end; ++i) {
        RunningRoutine& routine = *routines[i];
        // `IsRunning` is asked just before resuming, since a routine earlier in this pass may have
        // stopped this one or destroyed its host.
        if (isDue(routine) && routine.IsRunning()) routine.Resume();
    }
}

}  // namespace

void Start(Component& host, Routine routine, RoutineHandle& handle) {
    // For a host that is gone, the routine is destroyed without running a line, and `handle` keeps
    // its old value.
    if (!host.Life().IsAlive()) return;
    const auto running = std::make_shared<RunningRoutine>(host, std::move(routine));
    handle = RoutineHandle(running);
    // Listed before its first run, so a routine that it starts in turn comes after it.
    started->push_back(running);
    running->Resume();
}

void ResumeAfterFrameHooks(bool isPaused) {
    using enum Wait::Kind;
    std::erase_if(*started, [](const auto& routine) { return !routine->IsRunning(); });
    ResumeEach([isPaused](const RunningRoutine& routine) {
        const bool clockRuns =
            routine.Awaits(RealSeconds) || (!isPaused && (routine.Awaits(Seconds) || routine.Awaits(NextFrame)));
        return clockRuns && routine.IsTimeUp();
    });
}

void ResumeAfterPhysicsStep() {
    ResumeEach([](const RunningRoutine& routine) { return routine.Awaits(Wait::Kind::PhysicsStep); });
}

void ResumeAtEndOfFrame() {
    ResumeEach([](const RunningRoutine& routine) { return routine.Awaits(Wait::Kind::EndOfFrame); });
}

}  // namespace Routines
}  // namespace Engine
