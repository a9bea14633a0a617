#pragma once

#include "platform/reaper/functions.h"

namespace orvik {

/// The host's structure of theme images. With `requireFull`, null on a host whose structure is
/// shorter than the one we know.
inline void* GetIconThemeChecked(bool requireFull)
{
    constexpr int kFullSize = 19024;
    int size = 0;
    void* theme = reaper::GetIconThemeStruct(&size);
    return requireFull && size < kFullSize ? nullptr : theme;
}

} // namespace orvik
