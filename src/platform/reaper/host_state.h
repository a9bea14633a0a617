#pragma once

#include "platform/reaper/functions.h"

namespace orvik {

/// Indices with a meaning of their own to `EnumProjects`.
constexpr int kActiveProjectIndex = -1;
constexpr int kRenderingProjectIndex = 0x40000000;

/// The project of the tab in front. The host takes a null project to mean this one.
inline ReaProject* ActiveProject()
{
    return reaper::EnumProjects(kActiveProjectIndex, nullptr, 0);
}

inline bool IsRendering()
{
    return reaper::EnumProjects(kRenderingProjectIndex, nullptr, 0) != nullptr;
}

/// The bits of `GetPlayState`.
enum PlayState : int { kPlaying = 1, kPaused = 2, kRecording = 4 };

inline bool IsRecording()
{
    return (reaper::GetPlayState() & kRecording) != 0;
}

/// The clock for every deadline that spans calls: clicks, tooltips, polls. Its origin is arbitrary.
inline double NowSeconds()
{
    return reaper::time_precise();
}

} // namespace orvik
