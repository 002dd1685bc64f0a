#pragma once

#include <array>

#include "engine/core/action.h"
#include "engine/core/active_list.h"
#include "engine/core/ref.h"
#include "engine/fwd.h"
#include "engine/routines/routine.h"

namespace Engine {

/// A piece of behaviour on a scene object, made by `SceneObject::Add`. A template fills its public fields while the
/// tree is inactive; the hooks below then run in the order of the frame. Override only the hooks that you need: a
/// per-frame hook that is not overridden costs nothing.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }

    /// The component's own switch. Switched off it gets no per-frame hooks, but its routines go on.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Between `Enabled` and `Disabled`: switched on, and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Runs `routine` at once up to its first wait. It ends when the object is switched off (unless it is in a
    /// real-time wait) or the component is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops the routine that `handle` names and puts `routine` in its place.
    void RestartRoutine(RoutineHandle& handle, Routine routine);
    void StopAllRoutines() { ++_routineEra; }
    /// A routine of one wait and one call: `After(Seconds(2), {this, &Door::Close})`.
    RoutineHandle After(Wait wait, Action<> action);

    /// Takes the component off its object at the end of the frame, or at once.
    void DestroyComponent();
    void DestroyComponentImmediate();

private:
    /// Once, when the object first becomes active in the hierarchy: parents first, in the order of adding.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, before the first per-frame hook, and after every `Created` of the tree.
    virtual void FirstFrame() {}
    /// True to have `FirstFrame` run after those of all the other components that are waiting for theirs.
    virtual bool StartsLast() const { return false; }
    virtual void PhysicsStep();
    virtual void Frame();
    virtual void AfterFrame();
    virtual void Disabled() {}
    /// Only for a component that was created. The handles into its tree still hold during the call.
    virtual void Destroyed() {}
    virtual void ApplicationPaused(bool /*isPaused*/) {}
    /// The object's world pose has changed since it was last read. Take note and read it later, not here.
    virtual void Moved() { _watchesMoves = false; }

    friend class LifeCycle;
    friend class SceneObject;
    friend struct RunningRoutine;

    enum Tick { PhysicsTick, FrameTick, AfterFrameTick, TickCount };
    enum class Stage : unsigned char { Built, Creating, Created, Waiting, Started, Destroyed };

    SceneObject* _object = nullptr;
    std::array<ActiveList<Component>::Seat, TickCount> _seats;
    std::array<bool, TickCount> _usesTick{true, true, true};
    unsigned _routineEra = 0;
    Stage _stage = Stage::Built;
    bool _isEnabled = true;
    bool _isLive = false;
    bool _watchesMoves = true;
};

}  // namespace Engine
