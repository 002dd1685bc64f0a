#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// Calls the components' hooks at the right moments. For the engine only: game code never needs it.
class LifeCycle {
public:
    static LifeCycle& Current();

    LifeCycle();

    SceneObject& World() { return *_world; }

    /// Brings the hooks in line with the switches: creates, enables or disables as needed.
    void Reconcile(Component& component);
    void ReconcileTree(SceneObject& root);

    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    /// The end of the run.
    void DestroyEverything();

    /// Whatever is switched on between this and `RunFirstFrameHooks` starts a frame later. So when a button replaces
    /// one tree by another, the old one is gone before the new one starts.
    void BeginFrame() { _dueCount = _waiting.size(); }
    void RunFirstFrameHooks();
    void RunPhysicsHooks() { RunHooks(Component::PhysicsTick, &Component::PhysicsStep); }
    void RunFrameHooks() { RunHooks(Component::FrameTick, &Component::Frame); }
    void RunAfterFrameHooks() { RunHooks(Component::AfterFrameTick, &Component::AfterFrame); }
    void RunPauseHooks(bool isPaused);
    void RunDeferredDestruction();

    /// A per-frame hook that was not overridden calls this, and is not visited again.
    void LeaveTick(Component& component, Component::Tick tick);

private:
    using Hook = void (Component::*)();

    static void Call(Component& component, Hook hook);
    void RunHooks(Component::Tick tick, Hook hook);
    void Gather(SceneObject& object);
    void SetLive(Component& component, bool isLive);
    void Start(Component& component);
    void JoinTicks(Component& component);
    void Finish(Component& component);
    void FinishTree(SceneObject& object);
    void EndHandles(SceneObject& object);

    std::unique_ptr<SceneObject> _world;
    std::array<ActiveList<Component>, Component::TickCount> _ticking;
    std::vector<Ref<Component>> _waiting;
    std::size_t _dueCount = 0;
    /// A stack of the components that the nested `ReconcileTree` calls are going through.
    std::vector<Component*> _gathered;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    /// What is destroyed keeps its memory until the frame ends, so that code still running in it can return.
    std::vector<std::unique_ptr<SceneObject>> _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;
};

}  // namespace Engine
