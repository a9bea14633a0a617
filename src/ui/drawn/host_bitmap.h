#pragma once

#include "platform/gfx/bitmap.h"
#include "platform/reaper/host_object.h"
#include "platform/reaper/interfaces.h"

namespace orvik {

/// Lets the host draw into one of our bitmaps for the length of a call.
class HostBitmapView final : public reaper::Implementation<HostBitmapView, reaper::HostBitmap> {
public:
    explicit HostBitmapView(gfx::Bitmap& bitmap) : m_bitmap{bitmap} {}

    std::uint32_t* GetPixels() override { return m_bitmap.Pixels(); }
    int GetWidth() override { return m_bitmap.Width(); }
    int GetHeight() override { return m_bitmap.Height(); }
    int GetRowSpan() override { return m_bitmap.Width(); }
    bool Resize(int width, int height) override { return m_bitmap.Resize(width, height); }
    void* GetDeviceContext() override { return m_bitmap.Context(); }

private:
    gfx::Bitmap& m_bitmap;
};

} // namespace orvik
