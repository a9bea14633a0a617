#pragma once

#include "platform/reaper/functions.h"
#include "platform/win32/shell_files.h"

#include <string>

namespace orvik {

/// Deletes the file in which the host keeps a media file's waveform. False when there is none.
inline bool DeletePeakFile(const std::string& mediaFile, Disposal disposal)
{
    char peakFile[2048]{};
    reaper::GetPeakFileName(mediaFile.c_str(), peakFile, sizeof peakFile);
    return DeleteFileOrRecycle(peakFile, disposal);
}

} // namespace orvik
