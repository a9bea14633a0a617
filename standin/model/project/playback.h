#pragma once

#include "model/project/item.h"

#include <optional>

namespace standin {

/// What a take sounds at one moment.
struct TakePlayback {
    /// In the file that the take's source reads.
    double sourceSeconds;
    /// Seconds of that file for each second of the project; negative where it plays backwards.
    double speed;
};

/// What the item's active audio take sounds at that project second: empty outside the item, for a
/// take without audio, and where it plays before or past the end of its source.
[[nodiscard]] std::optional<TakePlayback> PlaybackAt(const Item& item, double projectSeconds);

} // namespace standin
