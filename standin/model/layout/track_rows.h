#pragma once

#include "model/project/project.h"

#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

namespace standin {

class Host;

/// A track with its envelope lanes. `top` counts from the first row of the unscrolled view.
struct TrackRow {
    Track* track = nullptr;
    int top = 0;
    int height = 0;

    [[nodiscard]] int Bottom() const { return top + height; }
};

/// The tracks of a project stacked from the top, worked out again only when something has moved.
class TrackRows {
public:
    explicit TrackRows(Host& host) : host_{host} {}

    /// The master first, then every track; a hidden one has no height. Good until the next call.
    [[nodiscard]] std::span<const TrackRow> Of(const Project& project);

private:
    using Stamp = std::tuple<ReaProject*, std::uint64_t, float, int, int>;

    void Stack(const Project& project);

    Host& host_;
    Stamp stamp_;
    std::vector<TrackRow> rows_;
};

} // namespace standin
