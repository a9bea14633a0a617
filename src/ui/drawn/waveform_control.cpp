/*
 * Draws a copied audio source over a view range in seconds and turns mouse drags into a selection
 * on it. Loading an item by key or double click ends in `SetSource`, which makes the copy. Each
 * paint asks that copy for fresh peaks of the view, draws them here or through the host, and lays
 * the selection on top. Painting, hit testing and dragging share one conversion between seconds
 * and pixels, so the view must not become empty. The last move without a button decides which edge
 * a press takes hold of.
 */
#include "ui/drawn/waveform_control.h"

#include "platform/reaper/functions.h"
#include "ui/drawn/envelope_control.h"
#include "ui/drawn/host_bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace orvik {
namespace {

constexpr gfx::Color kBackground = 0xFF000000;
constexpr gfx::Color kLoud = 0xFFFF0000;
constexpr gfx::Color kQuiet = 0xFF00FF00;
constexpr double kLoudPeak = 0.5;
constexpr int kEdgeReach = 10;
// In seconds. `SetFloatProperty` keeps the view at least about this wide, since `ToPixels` divides
// by its length.
constexpr double kNarrowestRange = 0.01;
constexpr double kMinZoom = 0.01;
constexpr double kMaxZoom = 8.0;
constexpr int kAccessorBlockFrames = 16384;
constexpr int kAccessorRate = 44100;
constexpr int kAccessorChannels = 2;

enum Property { kZoom = 0, kViewStart = 1, kViewEnd = 2, kSelStart = 3, kSelEnd = 4 };
constexpr int kHostPeaksProperty = 64;
constexpr int kLengthProperty = 100;

} // namespace

SharedAccessor ShareAccessor(AudioAccessor* accessor)
{
    // A shared pointer made from null with a deleter would still run the deleter, so null returns
    // before that can reach the host.
    if (!accessor)
        return nullptr;
    return {accessor, [](AudioAccessor* closed) { reaper::DestroyAudioAccessor(closed); }};
}

void WaveformControl::SetSource(PCM_source* source)
{
    m_source = DuplicateWithPeaks(source);
    if (m_source) {
        // A source without length would leave a range that every paint divides by.
        const double length = m_source->GetLength();
        if (length > 0) {
            m_viewStart = 0.0;
            m_viewEnd = length;
        }
    }
    Repaint();
}

double WaveformControl::GetFloatProperty(int which) const
{
    switch (which) {
    case kZoom: return m_verticalZoom;
    case kViewStart: return m_viewStart;
    case kViewEnd: return m_viewEnd;
    case kSelStart: return m_selStart;
    case kSelEnd: return m_selEnd;
    case kLengthProperty: return m_source ? m_source->GetLength() : 0.0;
    default: return 0.0;
    }
}

void WaveformControl::SetFloatProperty(int which, double value)
{
    if (which == kZoom)
        m_verticalZoom = std::max(std::min(value, kMaxZoom), kMinZoom);
    // Without a source there is no length to clamp to, so everything but the zoom is ignored.
    if (m_source && which != kZoom) {
        const double length = m_source->GetLength();
        switch (which) {
        case kViewStart:
            // With the view ending at 4, a start of 5 becomes 3.99. Zero is applied last, so the
            // start is never negative.
            m_viewStart = std::max(std::min(value, m_viewEnd - kNarrowestRange), 0.0);
            break;
        case kViewEnd:
            m_viewEnd = std::max(std::min(value, length), m_viewStart + kNarrowestRange);
            break;
        case kSelStart: m_selStart = std::max(std::min(value, length), 0.0); break;
        case kSelEnd: m_selEnd = std::max(std::min(value, length), 0.0); break;
        // Inverted: a value below 0.5 hands the drawing to the host.
        case kHostPeaksProperty: m_useHostPeaks = value < 0.5; break;
        default: break;
        }
        // Setting one edge past the other swaps them: in a source of 10 seconds, a selection of 2
        // to 5 whose start is set to 8 becomes 5 to 8.
        if (m_selEnd < m_selStart)
            std::swap(m_selStart, m_selEnd);
    }
    Repaint();
}

double WaveformControl::ToPixels(double seconds) const
{
    // With a view of 2 to 6 seconds and a width of 400, second 3 falls at 1 * 400 / 4 = 100, and
    // `ToSeconds` takes 100 back to 3.
    return (seconds - m_viewStart) * GetWidth() / (m_viewEnd - m_viewStart);
}

double WaveformControl::ToSeconds(int x) const
{
    return x * (m_viewEnd - m_viewStart) / GetWidth() + m_viewStart;
}

void WaveformControl::Paint(gfx::Bitmap& bitmap)
{
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    if (!m_source || !m_source->IsAvailable()) {
        bitmap.GetCanvas().Clear(kBackground);
        DrawTextInRect(bitmap, m_font, m_source ? "Source offline" : "Source null", 2, 2, width, 30,
                       0);
        return;
    }
    const int channels = m_source->GetNumChannels();
    // A negative channel count would turn into a huge unsigned size, hence the floor at 0.
    const auto needed = static_cast<std::size_t>(std::max(channels, 0)) * width;
    m_minPeaks.assign(needed, 0.0);
    m_maxPeaks.assign(needed, 0.0);
    // The transfer block keeps raw pointers into both buffers, so they are sized before this call
    // and must stay as they are until the drawing below is done.
    RequestPeaks(*m_source, m_peakTransfer, m_viewStart, m_viewEnd, width, m_minPeaks, m_maxPeaks);
    if (m_useHostPeaks) {
        HostBitmapView target{bitmap};
        reaper::GetPeaksBitmap(&m_peakTransfer, m_verticalZoom, width, height, &target);
    } else if (channels > 0) {
        PaintLanes(bitmap, channels);
    }
    const double start = ToPixels(m_selStart);
    bitmap.GetCanvas().FillRect(
        {static_cast<int>(start), 0, static_cast<int>(ToPixels(m_selEnd) - start), height},
        {.color = 0xFFFFFFFF, .opacity = 0.5});
}

void WaveformControl::PaintLanes(gfx::Bitmap& bitmap, int channels)
{
    gfx::Canvas canvas = bitmap.GetCanvas();
    canvas.Clear(kBackground);
    // Needs at least one channel, which `Paint` checks. Two channels in a height of 200 give lanes
    // of 100, centred at 50 and 150; a high peak of 0.5 in the first is drawn up to 50 - 50 * 0.5
    // = 25.
    const int lane = bitmap.Height() / channels;
    const int half = lane / 2;
    for (int c = 0; c < channels; ++c) {
        const int centre = half + c * lane;
        for (int x = 0; x < bitmap.Width(); ++x) {
            // The channels of one column lie side by side, so column 3 of channel 1 in stereo is
            // at 3 * 2 + 1 = 7.
            const double high = m_maxPeaks[static_cast<std::size_t>(x) * channels + c];
            const double low = m_minPeaks[static_cast<std::size_t>(x) * channels + c];
            const gfx::Color colour = high > kLoudPeak || low < -kLoudPeak ? kLoud : kQuiet;
            canvas.DrawLine({static_cast<double>(x),
                             static_cast<double>(static_cast<int>(centre - half * high))},
                            {static_cast<double>(x),
                             static_cast<double>(static_cast<int>(centre - half * low))},
                            {.color = colour});
        }
    }
}

int WaveformControl::HitTestSelectionEdge(int x, int y) const
{
    const auto isNear = [&](int edge) {
        return x >= edge - kEdgeReach && x < edge + kEdgeReach && y >= 0 && y < GetHeight();
    };
    // The reach is half open: an edge at 100 takes 90 to 109. The start is tested first, so it
    // wins where both edges are in reach.
    if (isNear(static_cast<int>(ToPixels(m_selStart))))
        return -1;
    return isNear(static_cast<int>(ToPixels(m_selEnd))) ? 1 : 0;
}

void WaveformControl::MousePressed(const MouseEvent& event)
{
    if (!m_source)
        return;
    m_mouseDown = true;
    m_pressX = event.x;
}

void WaveformControl::MouseMoved(const MouseEvent& event)
{
    if (!m_source)
        return;
    // While no button is down, each move picks what the next press will drag, and the cursor shows
    // it.
    if (!m_mouseDown) {
        m_dragEdge = HitTestSelectionEdge(event.x, event.y);
        SetCursor(LoadCursorW(nullptr, m_dragEdge != 0 ? IDC_SIZEWE : IDC_ARROW));
        return;
    }
    // No edge was grabbed, so the selection spans from the pointer to the press; the swap below
    // puts the two in order.
    if (m_dragEdge == 0) {
        m_selStart = ToSeconds(event.x);
        m_selEnd = ToSeconds(m_pressX);
    } else if (m_dragEdge == -1) {
        m_selStart = ToSeconds(event.x);
    } else {
        m_selEnd = ToSeconds(event.x);
    }
    if (m_selEnd < m_selStart) {
        std::swap(m_selStart, m_selEnd);
        // The edge under the pointer keeps following it.
        m_dragEdge = -m_dragEdge;
    }
    Notify(GenericNotifications::RangeChanged);
    Repaint();
}

void WaveformControl::MouseReleased(const MouseEvent&)
{
    if (!m_source)
        return;
    m_mouseDown = false;
    m_dragEdge = 0;
}

void WaveformControl::LoadSelectedItem(int index)
{
    // A null project means the active one. Too few selected items, or an item without an active
    // take, leave the current source in place.
    if (reaper::CountSelectedMediaItems(nullptr) <= index)
        return;
    MediaItem_Take* take = reaper::GetActiveTake(reaper::GetSelectedMediaItem(nullptr, index));
    if (!take)
        return;
    SetSource(reaper::GetMediaItemTake_Source(take));
    Notify(GenericNotifications::SourceChanged);
}

bool WaveformControl::KeyPressed(ModifierKeys, int key)
{
    constexpr int kTenth = 9;
    if (key >= '1' && key <= '9')
        LoadSelectedItem(key - '1');
    else if (key == '0')
        LoadSelectedItem(kTenth);
    return false;
}

void WaveformControl::MouseDoubleClicked(const MouseEvent&)
{
    LoadSelectedItem(0);
}

void WaveformControl::ReadThroughAccessor(SharedAccessor accessor)
{
    if (!accessor)
        return;
    m_source.reset();
    m_accessor = std::move(accessor);
    constexpr std::size_t kValues = std::size_t{kAccessorBlockFrames} * kAccessorChannels;
    constexpr std::align_val_t kAlignment{32};
    const std::unique_ptr<double[], void (*)(double*)> block{
        static_cast<double*>(::operator new[](kValues * sizeof(double), kAlignment)),
        [](double* values) { ::operator delete[](values, std::align_val_t{32}); }};
    const double end = reaper::GetAudioAccessorEndTime(m_accessor.get());
    constexpr double kBlockSeconds = static_cast<double>(kAccessorBlockFrames) / kAccessorRate;
    // Each block overwrites the one before in the same buffer. A step is 16384 / 44100, about 0.37
    // seconds.
    for (double at = reaper::GetAudioAccessorStartTime(m_accessor.get()); at < end;
         at += kBlockSeconds)
        reaper::GetAudioAccessorSamples(m_accessor.get(), kAccessorRate, kAccessorChannels, at,
                                        kAccessorBlockFrames, block.get());
    Repaint();
}

} // namespace orvik
