/*
 * Moves the track-role palette to and from the host's ini file as raw bytes, so the palette's size
 * and layout are the format of the stored entry.
 */
#include "arrange/custom_colors.h"

#include "core/host/host_ini.h"
#include "project/tracks/track_roles.h"

#include <cstring>
#include <span>

namespace orvik {
namespace {

constexpr std::string_view kCustomColorsKey = "custcolors";

} // namespace

void LoadCustomColors()
{
    // The copy below takes its length from the decoded bytes, so the size asked for here must be
    // the palette's.
    const auto bytes =
        DecodeIniStruct(ReadHostIniValue(kCustomColorsKey), sizeof g_TrackRolePalette);
    if (bytes)
        std::memcpy(g_TrackRolePalette.data(), bytes->data(), bytes->size());
}

void SaveCustomColors()
{
    WriteIniValue(TextOrEmpty(reaper::get_ini_file()), kHostIniSection, kCustomColorsKey,
                  EncodeIniStruct(std::as_bytes(std::span{g_TrackRolePalette})));
}

} // namespace orvik
