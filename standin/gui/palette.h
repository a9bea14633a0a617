/*
 * Gives the windows one shared set of colours, fixed at compile time, and picks between a track's
 * or an item's own colour and a default.
 */
#pragma once

#include "model/project/track.h"
#include "model/theme.h"

/// The colours that the stand-in paints with.
namespace standin::palette {

constexpr auto kWindow = NativeColor(51, 51, 51);
// The MIDI editor's keyboard also uses this for its white keys and kDarkText for its black ones,
// so a change to either shows there too.
constexpr auto kText = NativeColor(220, 220, 220);
constexpr auto kDimText = NativeColor(150, 150, 150);
constexpr auto kDarkText = NativeColor(20, 20, 20);
constexpr auto kDivider = NativeColor(24, 24, 24);

constexpr auto kArrange = NativeColor(34, 34, 34);
constexpr auto kTrackLane = NativeColor(45, 45, 45);
constexpr auto kSelectedTrackLane = NativeColor(54, 56, 58);
constexpr auto kEnvelopeLane = NativeColor(39, 39, 39);
// Lighter than the lanes, the selected one included, so that the grid stays visible on them;
// measure lines are lighter still.
constexpr auto kBeatLine = NativeColor(60, 60, 60);
constexpr auto kMeasureLine = NativeColor(80, 80, 80);
constexpr auto kItem = NativeColor(130, 140, 145);
constexpr auto kSelection = NativeColor(255, 255, 255);
constexpr auto kEnvelope = NativeColor(64, 220, 160);
constexpr auto kRazorArea = NativeColor(60, 190, 230);
constexpr auto kEditCursor = NativeColor(240, 90, 80);
constexpr auto kPlayCursor = NativeColor(250, 210, 80);
constexpr auto kMarker = NativeColor(235, 150, 60);

constexpr auto kTrackPanel = NativeColor(66, 66, 66);
constexpr auto kSelectedTrackPanel = NativeColor(92, 96, 100);
constexpr auto kButton = NativeColor(40, 40, 40);
constexpr auto kRecord = NativeColor(220, 60, 60);
constexpr auto kMute = NativeColor(220, 120, 50);
constexpr auto kSolo = NativeColor(200, 170, 40);
constexpr auto kFader = NativeColor(170, 170, 170);

/// The colour of a track or an item, if it has one of its own.
constexpr std::uint32_t CustomOr(int color, std::uint32_t otherwise)
{
    // The flag, not the value, tells whether there is a colour: black with the flag stays black,
    // while a plain 0 gives the default. White has every colour bit set, so masking with it keeps
    // just the colour.
    return (color & kCustomColorFlag) != 0 ? color & NativeColor(255, 255, 255) : otherwise;
}

} // namespace standin::palette
