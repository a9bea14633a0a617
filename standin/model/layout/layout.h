#pragma once

#include "model/display.h"
#include "model/layout/track_rows.h"
#include "model/project/project_layout.h"

#include <optional>
#include <span>

namespace standin {

class Host;
struct ViewState;

/// Numbered as Windows numbers scroll bars.
enum class Axis { Horizontal, Vertical };

/// In pixels.
struct ScrollBar {
    int position = 0;
    int page = 0;
    int maximum = 0;
};

/// The one answer to where things are: for the host's functions, for painting and for tests. X and
/// Y are client coordinates of the arrange view; points and rectangles are on the screen.
class Layout final : public ProjectLayout {
public:
    explicit Layout(Host& host) : host_{host}, rows_{host} {}

    [[nodiscard]] double PixelsPerSecond() const;
    [[nodiscard]] double TimeAt(double x) const;
    [[nodiscard]] int XOf(double seconds) const;

    /// Across the whole window, the vertical scroll bar included.
    [[nodiscard]] TimeRange VisibleTime() const;
    void ShowTime(double start, double end);

    /// Keeps `anchorSeconds` where it is on screen.
    void Zoom(double pixelsPerSecond, double anchorSeconds);

    [[nodiscard]] ScrollBar Scroll(Axis axis);
    void ScrollTo(Axis axis, int position);

    /// Moves a bar's thumb alone. The view follows when the window is told of it.
    void SetThumb(Axis axis, int position);
    [[nodiscard]] std::optional<int> Thumb(Axis axis) const
    {
        return thumbs_[static_cast<int>(axis)];
    }

    /// The arrange view without its scroll bars.
    [[nodiscard]] Rect ClientBounds() const;

    [[nodiscard]] int TrackY(const Track& track);

    /// The active project's tracks that reach into the rows from `firstY` up to `endY`.
    [[nodiscard]] std::span<const TrackRow> RowsBetween(int firstY, int endY);

    /// A track's without its envelope lanes, an item's without its label.
    [[nodiscard]] Rect BoundsOf(const Track& track);
    [[nodiscard]] Rect BoundsOf(const Item& item);

    /// The rows that its curve moves in.
    [[nodiscard]] Rect BoundsOf(const Envelope& envelope);

    /// At a time, halfway down a track.
    [[nodiscard]] Point PointAt(const Track& track, double seconds);

    std::optional<double> Value(const Track& track, std::string_view name) override;
    std::optional<double> Value(const Item& item, std::string_view name) override;
    std::optional<double> Value(const Take& take, std::string_view name) override;
    std::optional<double> Value(const Envelope& envelope, std::string_view name) override;
    std::optional<std::string> Text(const Track& track, std::string_view name) override;

private:
    [[nodiscard]] ViewState& View() const;
    [[nodiscard]] int VerticalExtent(const Project& project);
    [[nodiscard]] int ScrollY(const Project& project);

    Host& host_;
    TrackRows rows_;
    std::optional<int> thumbs_[2];
};

} // namespace standin
