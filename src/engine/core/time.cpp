/*
 * Keeps the run's clocks in one record, made afresh with its defaults for each run. `Advance`
 * opens a frame by moving the clocks and collecting game time; `TakePhysicsStep` then uses that up
 * one fixed step at a time until it returns false. The remainder carries over to the next frame
 * and is what `StepShare` measures.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/run_static.h"

namespace Engine::Time {
namespace {

/// A longer frame is a stall, and the game does not catch up on it.
constexpr float LongestFrame = 0.1f;
constexpr int HighestFrameRate = 60;
constexpr int MostStepsPerFrame = 50;

struct Clocks {
    double Now = 0;
    double RealNow = 0;
    double Unstepped = 0;
    float Delta = 0;
    float RealDelta = 0;
    float Scale = 1;
    float FixedDelta = 0.02f;
    std::uint64_t FrameCount = 0;
    int TargetFrameRate = HighestFrameRate;
};

RunStatic<Clocks> clocks;

}  // namespace

double Now() {
    return clocks->Now;
}

float Delta() {
    return clocks->Delta;
}

double RealNow() {
    return clocks->RealNow;
}

float RealDelta() {
    return clocks->RealDelta;
}

std::uint64_t FrameCount() {
    return clocks->FrameCount;
}

float Scale() {
    return clocks->Scale;
}

void SetScale(float scale) {
    // Written as a test for above zero so that not-a-number also becomes 0.
    clocks->Scale = scale > 0 ? scale : 0;
}

float FixedDelta() {
    return clocks->FixedDelta;
}

void SetFixedDelta(float seconds) {
    if (seconds > 0) clocks->FixedDelta = seconds;
}

float StepShare() {
    return std::min(static_cast<float>(clocks->Unstepped / clocks->FixedDelta), 1.f);
}

int TargetFrameRate() {
    return clocks->TargetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    clocks->TargetFrameRate = std::clamp(framesPerSecond, 1, HighestFrameRate);
}

void Advance(float realSeconds, bool paused) {
    Clocks& time = *clocks;
    ++time.FrameCount;
    // `RealNow` adds this clamped value too, so a stall of 0.25 seconds moves it by only 0.1.
    time.RealDelta = std::clamp(realSeconds, 0.f, LongestFrame);
    time.RealNow += time.RealDelta;
    time.Delta = paused ? 0 : time.RealDelta * time.Scale;
    time.Now += time.Delta;
    // Limits the backlog to 50 steps, one second at the default length. At scale 20 a frame of 0.1
    // adds 2 seconds to `Now`, but at most 1 is left for physics.
    time.Unstepped = std::min(time.Unstepped + time.Delta, double{time.FixedDelta} * MostStepsPerFrame);
}

bool TakePhysicsStep() {
    if (clocks->Unstepped < clocks->FixedDelta) return false;
    // With 0.05 collected and steps of 0.02, two calls succeed and about 0.01 remains, a
    // `StepShare` of one half.
    clocks->Unstepped -= clocks->FixedDelta;
    return true;
}

}  // namespace Engine::Time
