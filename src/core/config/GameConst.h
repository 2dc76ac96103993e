/*
 * Compile-time tuning values for ad pacing, the board's camera and play, inline so that every
 * includer shares one definition.
 */
#pragma once

namespace Vorn::GameConst {

// Interstitials and the rating request. Times are seconds.
inline constexpr int ShowSfaLevel = 7;
inline constexpr int LevelSfa2 = 20;
inline constexpr int LevelShowRating = 10;
inline constexpr int TimeCooldownSfaAfterRa = 60;
inline constexpr int TimeCooldownSfa1 = 120;
// Half of TimeCooldownSfa1, and equal to TimeCooldownSfaAfterRa.
inline constexpr int TimeCooldownSfa2 = 60;

// The board's camera.
inline constexpr float BaseCamSize = 10.5f;
// The limits lie 2 below and 2 above BaseCamSize, so a change to the base alone makes the range
// lopsided.
inline constexpr float MinCamSize = 8.5f;
inline constexpr float MaxCamSize = 12.5f;
inline constexpr float BaseMapWidth = 7;
inline constexpr float CamSizePerColumn = 1.5f;

// Play.
inline constexpr float DragObjectSpeed = 25;
inline constexpr float BlockFlyHeight = 2;
inline constexpr float BlockFlyDuration = 0.5f;
inline constexpr float BonusContinueSeconds = 20;
inline constexpr float FreezeSeconds = 10;
inline constexpr float HammerBreakItemDuration = 0.35f;
inline constexpr float HammerBreakItemDelay = 0.075f;

}  // namespace Vorn::GameConst
