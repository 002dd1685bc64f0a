/*
 * Passes settings and commands from light handles on to the timeline that they name. The handle
 * holds a weak pointer, so once the timeline is gone the calls do nothing. Each setter returns a
 * copy of the handle, which lets calls be chained. The `Sequence` calls differ in what they insert
 * and at what time.
 */
#include "engine/tweens/tween.h"

#include "engine/tweens/timeline.h"

namespace Engine {
namespace {

template <class Change>
void IfAlive(const std::weak_ptr<Timeline>& handle, Change change) {
    if (const auto timeline = handle.lock()) change(*timeline);
}

// Notes the old end before the step makes the sequence longer, because `Join` starts there.
// Appending 2 seconds and then 1 gives a last start of 2 and a length of 3; joining 4 seconds
// starts at 2 and makes the length 6, where the next step goes.
void Append(Timeline& sequence, std::shared_ptr<Timeline> step) {
    sequence.LastAppendedAt = sequence.Duration;
    if (step) sequence.Insert(sequence.Duration, std::move(step));
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    IfAlive(_timeline, [&](Timeline& timeline) { timeline.Easing = ease; });
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    // `Show` prefers a curve to the named ease whenever one is set.
    IfAlive(_timeline, [&](Timeline& timeline) { timeline.EasingCurve = std::move(curve); });
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    IfAlive(_timeline, [&](Timeline& timeline) { timeline.Delay = seconds; });
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    IfAlive(_timeline, [&](Timeline& timeline) {
        timeline.Loops = count;
        timeline.Looping = type;
    });
    return *this;
}

Tween Tween::SetSpeedBased() const {
    IfAlive(_timeline, [](Timeline& timeline) { timeline.IsSpeedBased = true; });
    return *this;
}

Tween Tween::SetUnscaled() const {
    IfAlive(_timeline, [](Timeline& timeline) { timeline.IsUnscaled = true; });
    return *this;
}

Tween Tween::SetLink(const Tracked& owner) const {
    // There is room for one link, so a second call replaces the first.
    IfAlive(_timeline, [&](Timeline& timeline) { timeline.Link = owner.Life(); });
    return *this;
}

Tween Tween::OnStart(Action<> action) const {
    IfAlive(_timeline, [&](Timeline& timeline) { timeline.OnStart = std::move(action); });
    return *this;
}

Tween Tween::OnComplete(Action<> action) const {
    IfAlive(_timeline, [&](Timeline& timeline) { timeline.OnComplete = std::move(action); });
    return *this;
}

bool Tween::IsActive() const {
    const auto timeline = _timeline.lock();
    // A paused tween still counts as active.
    return timeline && timeline->IsActive();
}

void Tween::Kill() const {
    // Sets a mark and removes nothing, so a tween may be killed from its own callbacks; the player
    // drops it at the end of an update.
    IfAlive(_timeline, [](Timeline& timeline) { timeline.IsKilled = true; });
}

void Tween::Pause() const {
    IfAlive(_timeline, [](Timeline& timeline) { timeline.IsPaused = true; });
}

void Tween::Restart() const {
    IfAlive(_timeline, [](Timeline& timeline) {
        // The kill mark is left alone, so a killed tween does not come back.
        timeline.IsPaused = false;
        timeline.Rewind();
    });
}

Sequence Sequence::Append(const Tween& tween) const {
    // The qualified name is needed because plain `Append` would find the member function here.
    IfAlive(_timeline, [&](Timeline& sequence) { Engine::Append(sequence, tween._timeline.lock()); });
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    IfAlive(_timeline, [&](Timeline& sequence) {
        if (auto step = tween._timeline.lock()) sequence.Insert(sequence.LastAppendedAt, std::move(step));
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    IfAlive(_timeline, [&](Timeline& sequence) {
        // Without a start function the step applies nothing and just takes up time. It is not
        // entered in the player, so the sequence alone keeps it alive.
        Engine::Append(sequence, std::make_shared<Timeline>(sequence.Target, seconds, nullptr));
    });
    return *this;
}

Sequence Sequence::AppendCallback(Action<> action) const {
    IfAlive(_timeline, [&](Timeline& sequence) {
        // With no duration, the step is over as soon as the sequence reaches it, and completing it
        // makes the call. Loops rewind it, so the call comes once in each loop.
        auto call = std::make_shared<Timeline>(sequence.Target, 0.f, nullptr);
        call->OnComplete = std::move(action);
        Engine::Append(sequence, std::move(call));
    });
    return *this;
}

}  // namespace Engine
