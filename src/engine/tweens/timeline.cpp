/*
 * Plays one motion, or a set of steps, by the time since its beginning. `Advance` adds up frame
 * time for a timeline that runs alone, while a sequence passes its own time to the `PlayTo` of its
 * steps. `PlayTo` waits out the delay, begins once and finds the loop; `Show` then plays the steps
 * or applies the eased share.
 */
#include "engine/tweens/timeline.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Engine {
namespace {

/// Sums of frame times and of step lengths fall a hair short of the round numbers that they stand for.
constexpr double Slack = 1e-5;

}  // namespace

Timeline::Timeline(Lifetime target, float duration, std::function<Tweens::Motion()> start)
    : Target(target), Duration(std::max(duration, 0.f)), _start(std::move(start)) {}

bool Timeline::IsActive() const {
    return !IsKilled && !_isFinished && Target.IsAlive() && (!Link || Link->IsAlive());
}

void Timeline::Advance() {
    _elapsed += IsUnscaled ? Time::RealDelta() : Time::Delta();
    PlayTo(_elapsed);
}

// `_hasBegun` stays set, so a replay keeps the first start values and does not call `OnStart`
// again.
void Timeline::Rewind() {
    _elapsed = 0;
    _loop = 0;
    _isFinished = false;
    RewindSteps();
}

void Timeline::RewindSteps() {
    for (const Step& step : _steps) step.Played->Rewind();
}

void Timeline::Insert(float time, std::shared_ptr<Timeline> step) {
    step->IsInSequence = true;
    // An endless step would leave no end to append after, so it plays once.
    step->Loops = std::max(step->Loops, 1);
    Duration = std::max(Duration, time + step->Delay + step->Duration * static_cast<float>(step->Loops));
    _steps.push_back({time, std::move(step)});
}

void Timeline::Begin() {
    _hasBegun = true;
    OnStart();
    if (!_start || !IsActive()) return;
    Tweens::Motion motion = _start();
    _apply = std::move(motion.Apply);
    if (IsSpeedBased && Duration > 0) Duration = motion.Length / Duration;
}

void Timeline::PlayTo(double time) {
    time -= Delay;
    if (time < -Slack) return;
    // Must come before the duration is used, since a speed-based start changes it: 10 units at 5
    // per second become 2 seconds.
    if (!_hasBegun) Begin();

    const bool isOver = Duration <= 0 || (Loops != LoopForever && time + Slack >= double{Duration} * Loops);
    // With a duration of 2 and 3 loops, 5 seconds is 1 second into loop 2; from 6 on it stays loop
    // 2, shown at its end.
    const int loop = isOver ? std::max(Loops, 1) - 1 : static_cast<int>(std::max(time, 0.0) / Duration);
    if (std::exchange(_loop, loop) != loop && !_steps.empty()) {
        // Plays the steps out first, as a long frame may have jumped over the end of the loop.
        Show(Duration, false);
        RewindSteps();
    }
    Show(isOver ? Duration : static_cast<float>(time - double{Duration} * loop),
         Looping == LoopType::Yoyo && loop % 2 == 1);

    if (!isOver || !IsActive()) return;
    // Set before the call, so that a rewind from within `OnComplete` is not undone.
    _isFinished = true;
    OnComplete();
}

void Timeline::Show(float time, bool isBackwards) {
    for (std::size_t i = 0; i < _steps.size() && IsActive(); ++i) {
        Timeline& step = *_steps[i].Played;
        if (step.IsActive()) step.PlayTo(time - _steps[i].Time);
    }
    if (!_apply || !IsActive()) return;
    float share = Duration > 0 ? time / Duration : 1;
    if (isBackwards) share = 1 - share;
    _apply(EasingCurve ? EasingCurve->Evaluate(share) : Evaluate(Easing, share));
}

}  // namespace Engine
