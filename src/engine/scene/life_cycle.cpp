/*
 * Moves components through their stages and keeps the per-tick lists in step with the switches.
 * `Reconcile` creates a component, then enables or disables it. One that is enabled before it has
 * started waits in `_waiting` until `RunFirstFrameHooks` starts it and puts it on the tick lists.
 * `BeginFrame` has to come before that, as it fixes how many of the waiting are due. Destruction
 * runs the hooks, ends the handles, and parks the memory in the dead lists until
 * `RunDeferredDestruction` frees it.
 */
#include "engine/scene/life_cycle.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_static.h"

namespace Engine {

LifeCycle& LifeCycle::Current() {
    static RunStatic<LifeCycle> lifeCycle;
    return *lifeCycle;
}

LifeCycle::LifeCycle() : _world(new SceneObject("World")) {
    // Set by hand, because `RefreshActivity` counts an object without a parent as inactive.
    _world->_isActiveInHierarchy = true;
}

void LifeCycle::Call(Component& component, Hook hook) {
    Log::Guarded(typeid(component), [&] { (component.*hook)(); });
}

void LifeCycle::Reconcile(Component& component) {
    using Stage = Component::Stage;
    const SceneObject& object = component.Object();
    if (component._stage == Stage::Built && object._isActiveInHierarchy && !object._isDying) {
        // While the hook runs the stage is Creating, so a nested call, as from `SetEnabled` inside
        // `Created`, neither creates again nor enables too early.
        component._stage = Stage::Creating;
        Call(component, &Component::Created);
        // A hook that destroyed its own component has left the stage at Destroyed, which must
        // stay.
        if (component._stage == Stage::Creating) component._stage = Stage::Created;
    }
    if (component._stage >= Stage::Created && component._stage != Stage::Destroyed) {
        SetLive(component, component._isEnabled && object._isActiveInHierarchy);
    }
}

void LifeCycle::ReconcileTree(SceneObject& root) {
    // Hooks may rearrange the tree, so the list is made first.
    const std::size_t begin = _gathered.size();
    Gather(root);
    // Goes by index, since a nested call may grow the vector. With 3 entries from an outer call
    // and 2 of its own, this call visits 3 and 4, then cuts back to 3.
    for (std::size_t i = begin, end = _gathered.size(); i < end; ++i) Reconcile(*_gathered[i]);
    _gathered.resize(begin);
}

void LifeCycle::Gather(SceneObject& object) {
    for (const auto& component : object._components) _gathered.push_back(component.get());
    for (SceneObject* child : object._children) {
        if (child->_isActiveSelf) Gather(*child);
    }
}

void LifeCycle::SetLive(Component& component, bool isLive) {
    if (component._isLive == isLive) return;
    // Set before the hook, so that a nested call with the same value returns at once.
    component._isLive = isLive;
    if (!isLive) {
        for (int tick = 0; tick < Component::TickCount; ++tick) _ticking[tick].Remove(component._seats[tick]);
    } else if (component._stage == Component::Stage::Started) {
        JoinTicks(component);
    } else if (component._stage == Component::Stage::Created) {
        // One that is switched off and on again while Waiting takes neither branch, and so keeps
        // its single place in the line.
        component._stage = Component::Stage::Waiting;
        _waiting.emplace_back(component);
    }
    Call(component, isLive ? &Component::Enabled : &Component::Disabled);
}

void LifeCycle::JoinTicks(Component& component) {
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        if (component._usesTick[tick]) _ticking[tick].Add(component, component._seats[tick]);
    }
}

void LifeCycle::LeaveTick(Component& component, Component::Tick tick) {
    // Remembered, so that `JoinTicks` leaves this tick out when the component is next switched on.
    component._usesTick[tick] = false;
    _ticking[tick].Remove(component._seats[tick]);
}

void LifeCycle::RunFirstFrameHooks() {
    if (_dueCount == 0) return;
    // With 5 waiting and 3 due, the last 2 are set aside and `_waiting` keeps 3. Hooks that run
    // below append to those 3.
    std::vector<Ref<Component>> nextFrame(_waiting.begin() + static_cast<std::ptrdiff_t>(_dueCount), _waiting.end());
    _waiting.resize(std::exchange(_dueCount, 0));

    // What a hook switches on joins the end of the line and still starts in this pass.
    while (!_waiting.empty()) {
        std::vector<Ref<Component>> last;
        for (std::size_t i = 0; i < _waiting.size(); ++i) {
            Component* component = _waiting[i];
            if (component && component->StartsLast()) {
                last.emplace_back(component);
            } else if (component) {
                Start(*component);
            }
        }
        // Cleared before the last ones start, so that what they switch on lands in an empty list
        // and gets another round.
        _waiting.clear();
        for (Component* component : last) {
            if (component) Start(*component);
        }
    }
    _waiting = std::move(nextFrame);
}

void LifeCycle::Start(Component& component) {
    if (component._stage != Component::Stage::Waiting) return;
    // One that was switched off meanwhile waits again when it is next switched on.
    component._stage = component._isLive ? Component::Stage::Started : Component::Stage::Created;
    if (!component._isLive) return;
    // Joins before the hook: a `FirstFrame` that switches its component off then takes it off the
    // lists again. The other way round it would be added after being switched off.
    JoinTicks(component);
    Call(component, &Component::FirstFrame);
}

void LifeCycle::RunHooks(Component::Tick tick, Hook hook) {
    _ticking[tick].ForEach([hook](Component& component) { Call(component, hook); });
}

void LifeCycle::RunPauseHooks(bool isPaused) {
    for (Component* component : _world->GetAllInChildren<Component>()) {
        // The list was made before the first hook ran, so an earlier hook may have destroyed or
        // switched off this one.
        if (!component || !component->_isLive) continue;
        Log::Guarded(typeid(*component), [&] { component->ApplicationPaused(isPaused); });
    }
}

void LifeCycle::Finish(Component& component) {
    // The stage changes before the hooks run, so a repeated call returns below and `Destroyed` is
    // not called twice. A component still at Built goes without hooks, as its `Created` never ran.
    const Component::Stage stage = std::exchange(component._stage, Component::Stage::Destroyed);
    if (stage == Component::Stage::Built || stage == Component::Stage::Destroyed) return;
    SetLive(component, false);
    Call(component, &Component::Destroyed);
}

void LifeCycle::FinishTree(SceneObject& object) {
    object._isDying = true;
    for (std::size_t i = 0; i < object._components.size(); ++i) Finish(*object._components[i]);
    // A hook may rescue a child by moving it elsewhere, as pooled objects do when their location goes.
    for (SceneObject* child : std::vector(object._children)) {
        // The copied list may still name children that have left or are already being finished.
        if (child->_parent == &object && !child->_isDying) FinishTree(*child);
    }
}

void LifeCycle::EndHandles(SceneObject& object) {
    // A child that a hook added after `FinishTree` had listed the children is finished here.
    if (!object._isDying) FinishTree(object);
    object._isActiveInHierarchy = false;
    for (const auto& component : object._components) {
        Finish(*component);
        component->EndLife();
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) EndHandles(*object._children[i]);
    object.EndLife();
}

void LifeCycle::DestroyNow(SceneObject& object) {
    if (object._isDying) return;
    // Two passes, because a hook in one part of the tree may use handles into another part that is
    // already finished.
    FinishTree(object);
    EndHandles(object);
    object.LeaveParent();
    // `LeaveParent` only unlinks the object, so ownership passes to this list.
    _deadObjects.emplace_back(&object);
}

void LifeCycle::DestroyNow(Component& component) {
    if (component._stage == Component::Stage::Destroyed) return;
    Finish(component);
    component.EndLife();
    auto& owned = component.Object()._components;
    const auto place = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
    _deadComponents.push_back(std::move(*place));
    owned.erase(place);
}

void LifeCycle::RunDeferredDestruction() {
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        // Hooks may doom more while this runs. Those go into the emptied lists and get another
        // round, and memory is freed only when both lists are empty.
        for (Component* component : std::exchange(_doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        for (SceneObject* object : std::exchange(_doomedObjects, {})) {
            if (object) DestroyNow(*object);
        }
    }
    _deadComponents.clear();
    _deadObjects.clear();
}

void LifeCycle::DestroyEverything() {
    while (!_world->_children.empty()) DestroyNow(*_world->_children.back());
    RunDeferredDestruction();
}

}  // namespace Engine
