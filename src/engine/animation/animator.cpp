/*
 * Runs each layer of a shared graph as its own state machine and adds the resulting poses to the
 * limbs' rest poses. In a frame, a layer first moves its time on, raises events and perhaps
 * changes state, and then works out its pose; the limbs are set once all layers are done. The
 * layers share one set of parameters, and `_needsLook` spares them the search for a transition
 * while nothing has changed.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

LimbPose Blended(const LimbPose& from, const LimbPose& to, float share) {
    return {Lerp(from.Move, to.Move, share), Lerp(from.Turn, to.Turn, share), Lerp(from.Grow, to.Grow, share)};
}

}  // namespace

void Animator::UpdateAll() {
    ForEach([](Animator& animator) { Log::Guarded(typeid(Animator), [&] { animator.Update(); }); });
}

void Animator::Created() {
    for (const AnimationLayer& layer : Graph->Layers) _layers.push_back({&layer});
    // An empty limb still gets a rest, because limbs, rests and poses are matched by index. There
    // may be no more limbs than `MostLimbs`, the size of a pose.
    for (const SceneObject* limb : Limbs) {
        _rests.push_back(limb ? Rest{limb->LocalPosition(), limb->LocalRotation(), limb->LocalScale()} : Rest{});
    }
}

void Animator::Enabled() {
    Listed::Enabled();
    for (PlayingLayer& layer : _layers) {
        // Without this, a blend cut short by switching off would carry on from an old pose.
        layer.BlendLeft = 0;
        Enter(layer, &layer.Layer->States.front());
    }
}

void Animator::Disabled() {
    Listed::Disabled();
    // Entering no state lets the behaviours of the current one run `Exited`. Triggers are dropped
    // afterwards, so one set during `Exited` goes too.
    for (PlayingLayer& layer : _layers) Enter(layer, nullptr);
    std::erase_if(_parameters, [](const Parameter& parameter) { return parameter.IsTrigger; });
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(_parameters, name, &Parameter::Name);
    // A parameter that was never set reads as 0, so an `Unless` condition on it holds.
    return found == _parameters.end() ? 0 : found->Value;
}

void Animator::Set(std::string_view name, float value, bool isTrigger) {
    const auto found = std::ranges::find(_parameters, name, &Parameter::Name);
    if (found == _parameters.end()) {
        // Setting the same value again changes nothing, so code may call this every frame without
        // causing a search.
        _parameters.push_back({std::string(name), value, isTrigger});
    } else if (std::exchange(found->Value, value) == value) {
        return;
    }
    _needsLook = true;
}

void Animator::Update() {
    // Cleared before the layers advance, so that a change made by an event or a behaviour during
    // this update is kept for the next one.
    const bool parametersChanged = std::exchange(_needsLook, false);
    for (PlayingLayer& layer : _layers) {
        Advance(layer, parametersChanged);
        // An event or a behaviour may have switched the object off.
        if (!IsActiveAndEnabled()) return;
        Evaluate(layer);
    }
    PoseLimbs();
}

void Animator::Advance(PlayingLayer& layer, bool parametersChanged) {
    const AnimationState& state = *layer.State;
    const float before = layer.Seconds;
    const float after = layer.Seconds += Time::Delta() * Speed;
    // The range is half open: a frame from 0.4 to 0.5 leaves an event at 0.5 to the next frame, so
    // it is raised once. At a speed of 0 nothing passes.
    const auto passes = [&](float moment) { return before <= moment && moment < after; };
    for (const auto& event : state.Events) {
        if (passes(event.Seconds)) event.Raise(*this);
    }
    // An event may have switched the animator off, which leaves no state to search from. Otherwise
    // only a changed parameter or the end of the state can make a transition possible.
    if (layer.State != &state || !(parametersChanged || passes(state.Duration))) return;
    if (const Transition* transition = FindTransition(layer)) Take(layer, *transition);
}

const Transition* Animator::FindTransition(const PlayingLayer& layer) const {
    const auto holds = [this](const Transition::Condition& condition) {
        return GetBool(condition.Parameter) == condition.Wanted;
    };
    for (const auto* transitions : {&layer.Layer->FromAny, &layer.State->Transitions}) {
        for (const Transition& transition : *transitions) {
            // Otherwise a transition from any state would restart its own target again and again
            // while its bool stays on.
            if (transition.Target == layer.State) continue;
            if (transition.WaitsForEnd && layer.Seconds < layer.State->Duration) continue;
            if (std::ranges::all_of(transition.Conditions, holds)) return &transition;
        }
    }
    return nullptr;
}

void Animator::Take(PlayingLayer& layer, const Transition& transition) {
    // Only the triggers this transition asked for are used up; others keep waiting. It happens
    // before `Enter`, so a trigger set by a behaviour there survives.
    for (const auto& condition : transition.Conditions) {
        const auto used = std::ranges::find(_parameters, condition.Parameter, &Parameter::Name);
        if (used != _parameters.end() && used->IsTrigger) used->Value = 0;
    }
    // `Shown` is the pose of the last frame, blended or not, so a transition that interrupts a
    // blend starts without a jump.
    layer.BlendFrom = layer.Shown;
    layer.BlendLeft = layer.BlendSeconds = transition.BlendSeconds;
    Enter(layer, transition.Target);
}

void Animator::Enter(PlayingLayer& layer, const AnimationState* state) {
    const AnimationState* left = std::exchange(layer.State, state);
    layer.Seconds = 0;
    // The new state's transitions get their first look in the next update, so a layer takes at
    // most one transition per update.
    _needsLook = true;
    if (left) std::ranges::for_each(left->Behaviours, [this](const auto& behaviour) { behaviour->Exited(*this); });
    if (state) std::ranges::for_each(state->Behaviours, [this](const auto& behaviour) { behaviour->Entered(*this); });
}

void Animator::Evaluate(PlayingLayer& layer) {
    layer.Shown = {};
    const AnimationState& state = *layer.State;
    if (state.Play) state.Play(layer.Shown, {layer.Seconds, Clamp01(layer.Seconds / state.Duration), *this});

    // Blends ignore the playback speed, so that a frozen figure still gets into its pose.
    layer.BlendLeft -= Time::Delta();
    if (layer.BlendLeft <= 0) return;
    // With a blend of 0.2 seconds and 0.1 left, the share is 0.5. A blend of 0 seconds has already
    // returned above, so it never divides here.
    const float share = SmoothStep(1 - layer.BlendLeft / layer.BlendSeconds);
    for (std::size_t i = 0; i < _rests.size(); ++i) {
        layer.Shown[i] = Blended(layer.BlendFrom[i], layer.Shown[i], share);
    }
}

void Animator::PoseLimbs() {
    for (std::size_t i = 0; i < _rests.size(); ++i) {
        SceneObject* limb = Limbs[i];
        if (!limb) continue;
        LimbPose sum;
        for (const PlayingLayer& layer : _layers) {
            const LimbPose& part = layer.Shown.at(i);
            sum = {sum.Move + part.Move, sum.Turn + part.Turn, sum.Grow + part.Grow};
        }
        const Rest& rest = _rests[i];
        limb->SetLocalPosition(rest.Position + sum.Move);
        // The turn is applied in the limb's own rested frame, on the right of the rest rotation.
        limb->SetLocalRotation(sum.Turn == Vec3(0) ? rest.Rotation : rest.Rotation * Euler(sum.Turn));
        // `Grow` is relative: 0.2 on a rest scale of 2 gives 2.4.
        limb->SetLocalScale(rest.Scale * (sum.Grow + 1.f));
    }
}

}  // namespace Engine
