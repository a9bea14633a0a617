#pragma once

// Which of a track's routing lists the host's send functions take as their category.

namespace reaper {

constexpr int kReceiveCategory = -1;
constexpr int kSendCategory = 0;
constexpr int kHardwareOutputCategory = 1;

} // namespace reaper
