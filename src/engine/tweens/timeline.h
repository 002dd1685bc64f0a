#pragma once

#include <optional>
#include <vector>

#include "engine/tweens/tweens.h"

namespace Engine {

/// What a `Tween` names: one motion, or a sequence of other timelines. For the engine only.
class Timeline {
public:
    Timeline(Lifetime target, float duration, std::function<Tweens::Motion()> start);

    /// False once killed, finished or orphaned.
    bool IsActive() const;
    void Advance();
    void Rewind();
    /// Puts `step` at `time` on this timeline, which grows to hold it.
    void Insert(float time, std::shared_ptr<Timeline> step);

    Lifetime Target;
    std::optional<Lifetime> Link;
    float Duration;
    float Delay = 0;
    float LastAppendedAt = 0;
    Ease Easing = Ease::OutQuad;
    std::optional<Curve> EasingCurve;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Action<> OnStart;
    Action<> OnComplete;
    bool IsSpeedBased = false;
    bool IsUnscaled = false;
    bool IsPaused = false;
    bool IsKilled = false;
    bool IsInSequence = false;

private:
    struct Step {
        float Time;
        std::shared_ptr<Timeline> Played;
    };

    /// Plays forward to `time` seconds from the beginning, the delay included.
    void PlayTo(double time);
    void Begin();
    void Show(float time, bool isBackwards);
    void RewindSteps();

    std::function<Tweens::Motion()> _start;
    std::function<void(float)> _apply;
    std::vector<Step> _steps;
    double _elapsed = 0;
    int _loop = 0;
    bool _hasBegun = false;
    bool _isFinished = false;
};

}  // namespace Engine
