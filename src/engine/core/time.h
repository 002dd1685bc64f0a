#pragma once

#include <cstdint>

/// The run's clocks, in seconds. They stand still within a frame.
namespace Engine::Time {

/// Game time since the run began: real time multiplied by the time scale, and stopped while the run is paused.
double Now();
/// Game time of the current frame.
float Delta();
double RealNow();
float RealDelta();
std::uint64_t FrameCount();

float Scale();
/// A negative scale counts as 0.
void SetScale(float scale);

/// The length of a physics step; 0.02 unless changed.
float FixedDelta();
/// A length of 0 or less is refused.
void SetFixedDelta(float seconds);
/// How far game time has moved past the last physics step, as a share of one step.
float StepShare();

int TargetFrameRate();
/// Held within 1..60, because several rules count frames.
void SetTargetFrameRate(int framesPerSecond);

/// For the frame loop: begins a frame.
void Advance(float realSeconds, bool paused);
/// For the frame loop: true as long as another physics step is due.
bool TakePhysicsStep();

}  // namespace Engine::Time
