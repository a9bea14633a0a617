#pragma once

#include "theme/svg_image.h"

#include <string_view>

// The theme's toolbar icons and images, rendered from the SVG files of its "svg" folder.

namespace orvik {

/// What the theme's images use to mark their border pixels.
inline constexpr std::string_view kBorderMarkerId = "pinkfloyd";

struct IconSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const IconSize&, const IconSize&) = default;
};

/// A strip holds three frames side by side, so its width stays a multiple of 3.
IconSize ScaleIconSize(int width, int height, double scale, bool strip);

/// The document scaled without its markers, inside a one-pixel border taken from the unscaled
/// rendering, markers and all. Hides the markers. Empty when it cannot be rendered.
PixelImage RenderSvgWithMarkerBorder(SvgDocument& document, double scale, bool strip);

/// Writes a PNG file beside `folder` for each of its SVG files; toolbar images at 100, 150 and
/// 200 % into the folder, "150" and "200". Reports each file that fails on the console and goes on.
/// False only when `folder` is no folder.
bool RenderSvgFolder(std::string_view folder, double scale);

} // namespace orvik
