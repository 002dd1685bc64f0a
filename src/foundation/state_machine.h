#pragma once

#include "engine/core/ref.h"
#include "foundation/namespaces.h"

namespace Utils {

template <class T>
class StateMachine;

/// One state of the behaviour of a `T`. An override of `Enter` or `Exit` calls the one here first.
template <class T>
class State : public Tracked {
public:
    virtual ~State() = default;

    virtual void Init(T& target, Utils::StateMachine<T>& stateMachine) {
        Target = target;
        StateMachine = &stateMachine;
    }
    virtual void Enter() { IsCurrentState = true; }
    virtual void LogicUpdate() {}
    virtual void PhysicsUpdate() {}
    virtual void Exit() { IsCurrentState = false; }
    virtual void Destroy() {}

    bool IsCurrentState = false;

protected:
    Ref<T> Target;
    /// Like the state itself, it is a member of the target.
    Utils::StateMachine<T>* StateMachine = nullptr;
};

/// Changes are immediate: the old state has exited and the new one entered before `ChangeState` returns. The machine
/// does not tick by itself; its owner forwards the hooks.
template <class T>
class StateMachine {
public:
    State<T>* CurrentState = nullptr;

    /// Exits no state.
    void Initialize(State<T>& startingState) {
        CurrentState = &startingState;
        startingState.Enter();
    }
    void ChangeState(State<T>& newState) {
        if (CurrentState) CurrentState->Exit();
        Initialize(newState);
    }
    void Stop() {
        if (CurrentState) CurrentState->Exit();
        CurrentState = nullptr;
    }

    void LogicUpdate() {
        if (CurrentState) CurrentState->LogicUpdate();
    }
    void PhysicsUpdate() {
        if (CurrentState) CurrentState->PhysicsUpdate();
    }
};

/// A part of a component's behaviour in an object of its own. The component forwards its hooks.
template <class T>
class Module : public Tracked {
public:
    virtual ~Module() = default;

    virtual void Init(T& target) { Target = target; }
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void Destroy() {}

protected:
    Ref<T> Target;
};

}  // namespace Utils
