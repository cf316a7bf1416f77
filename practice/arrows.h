#pragma once

#include <cstdint>

// A day holds 200 arrows, shot in 50 rounds of four. Arrow n (1..200 on screen) is
// index n - 1 in the day's arrays.
constexpr int ArrowCount = 200;
constexpr int ArrowsPerRound = 4;
constexpr int RoundCount = ArrowCount / ArrowsPerRound;

// What became of one arrow. Stored as a plain 32-bit integer: a hand-edited day file
// may hold other values, which are kept as read.
enum ArrowResult : int {
  arNone = 0,   // not entered
  arHit = 1,    // ○
  arMiss = 2,   // ×
  arFault = 3,  // 失, counted with the misses
};

// Whether a stored result is an entered arrow: ○, × or 失. Without a branch, as the
// counts over many arrows want.
constexpr bool IsEntered(std::int32_t result) { return std::uint32_t(result) - arHit < 3; }
