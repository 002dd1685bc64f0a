#pragma once

#include <memory>

#include "engine/core/action.h"
#include "engine/tweens/ease.h"

namespace Engine {

class Timeline;

enum class LoopType { Restart, Yoyo };
inline constexpr int LoopForever = -1;

/// Names a running tween; see `Tweens` for making one. Safe to use when empty, and after the tween has ended.
/// A tween reads its start value when its delay is over, goes on while its object is off, ends with its target, and
/// does not complete when killed.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    /// Out-quad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// A yoyo counts each way as one loop. A sequence always restarts.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The duration that was given is a speed in units per second.
    Tween SetSpeedBased() const;
    /// Runs on real time, whatever the time scale and through a pause.
    Tween SetUnscaled() const;
    /// Also ends with `owner`.
    Tween SetLink(const Tracked& owner) const;
    /// When the delay is over.
    Tween OnStart(Action<> action) const;
    Tween OnComplete(Action<> action) const;

    bool IsActive() const;
    void Kill() const;
    void Pause() const;
    /// Plays again from the beginning, also after a pause.
    void Restart() const;

protected:
    friend class Sequence;

    std::weak_ptr<Timeline> _timeline;
};

/// Tweens, pauses and calls on one timeline. A tween that is put in belongs to the sequence from then on.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence Append(const Tween& tween) const;
    /// Starts together with the last appended step.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action<> action) const;
};

}  // namespace Engine
