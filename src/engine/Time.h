#pragma once

/// The frame clock. Scaled time obeys the time scale; neither it nor unscaled time counts a stall in full.
namespace Vorn::Time {

inline constexpr float FixedDelta = 0.02f;
/// Sums of frame times fall just short of round numbers; waits allow for that.
inline constexpr double Tolerance = 1e-5;

float Delta();
float UnscaledDelta();
/// Scaled seconds since the run began.
double Now();
/// Real seconds since the run began, time in the background included.
double Real();
long FrameCount();

inline constexpr float LargestScale = 100;
float Scale();
void SetScale(float scale);

// For the engine: the start of the run, and of each frame.
void Begin();
void Advance();

}  // namespace Vorn::Time
