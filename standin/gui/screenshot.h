#pragma once

#include "model/display.h"

#include <filesystem>
#include <vector>

#include <windows.h>

namespace standin {

/// What a window showed at one moment, its frame and children included. Nothing is repainted for
/// it.
class Screenshot {
public:
    explicit Screenshot(HWND window);

    /// On the screen.
    [[nodiscard]] Rect Bounds() const { return bounds_; }

    /// The colour at a screen point; CLR_INVALID outside the window.
    [[nodiscard]] COLORREF At(Point screen) const;

    /// How many pixels have exactly that colour.
    [[nodiscard]] int Count(COLORREF color) const;

    bool SavePng(const std::filesystem::path& path) const;

    friend bool operator==(const Screenshot&, const Screenshot&) = default;

private:
    Rect bounds_;
    std::vector<COLORREF> pixels_;
};

} // namespace standin
