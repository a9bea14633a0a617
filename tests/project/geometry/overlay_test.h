#pragma once

#include "platform/gfx/bitmap.h"
#include "platform/win32/device_context.h"
#include "tests/support/window_test.h"

namespace orvik {

/// For code that paints over the arrange view.
class OverlayTest : public standin::WindowTest {
protected:
    /// Lets `paint` draw on what the host shows, and puts the result on the screen.
    template <typename Painter>
    void PaintOverArrange(Painter paint)
    {
        const standin::Rect client = host.layout.ClientBounds();
        RedrawWindow(ArrangeView(), nullptr, nullptr, RDW_INVALIDATE);
        Settle();
        const WindowContext view{ArrangeView()};
        gfx::Bitmap bitmap{client.width, client.height};
        bitmap.CopyFrom(view.Get());
        gfx::Canvas canvas = bitmap.GetCanvas();
        paint(canvas);
        bitmap.CopyTo(view.Get());
    }

    standin::Track& track = AddTrack(project(), "Keys");
};

} // namespace orvik
