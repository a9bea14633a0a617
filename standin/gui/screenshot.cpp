/*
 * Copies a window's pixels from the screen image of its top-level window into a list of colours,
 * row by row from the top left. Lookups, counts, comparison and the PNG all work on that copy, so
 * later changes to the window do not affect them.
 */
#include "gui/screenshot.h"

#include "gui/canvas.h"
#include "gui/window.h"
#include "model/files.h"

#include <algorithm>
#include <string>

#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace standin {

Screenshot::Screenshot(HWND window) : bounds_{BoundsOf(window)}
{
    // Through the top-level window and without its clipping, or the children would be left out.
    HWND root = GetAncestor(window, GA_ROOT);
    const Rect rootBounds = BoundsOf(root);
    HDC source = GetDCEx(root, nullptr, DCX_WINDOW | DCX_CACHE);
    // Moves the origin to the window's corner within its root: a window at (150, 120) in a root at
    // (100, 100) gets the origin (50, 20).
    SetViewportOrgEx(source, bounds_.x - rootBounds.x, bounds_.y - rootBounds.y, nullptr);
    Canvas canvas{bounds_};
    canvas.CopyFrom(source);
    ReleaseDC(root, source);

    pixels_.reserve(canvas.Pixels().size());
    // The canvas has red in bits 16 to 23, while a COLORREF has it in the lowest byte.
    for (const std::uint32_t pixel : canvas.Pixels())
        pixels_.push_back(RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF));
}

COLORREF Screenshot::At(Point screen) const
{
    if (!bounds_.Contains(screen))
        return CLR_INVALID;
    return pixels_[(screen.y - bounds_.y) * bounds_.width + screen.x - bounds_.x];
}

int Screenshot::Count(COLORREF color) const
{
    return static_cast<int>(std::ranges::count(pixels_, color));
}

bool Screenshot::SavePng(const std::filesystem::path& path) const
{
    constexpr int kChannels = 3;
    std::vector<BYTE> samples;
    for (const COLORREF pixel : pixels_)
        samples.insert(samples.end(), {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)});

    std::string png;
    const auto append = [](void* output, void* bytes, int size) {
        static_cast<std::string*>(output)->append(static_cast<const char*>(bytes), size);
    };
    // A stride of 0 means rows without padding. The file is written only once encoding has
    // succeeded.
    return stbi_write_png_to_func(append, &png, bounds_.width, bounds_.height, kChannels,
                                  samples.data(), 0) != 0 &&
           WriteWholeFile(path, png);
}

} // namespace standin
