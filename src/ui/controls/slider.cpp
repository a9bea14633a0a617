/*
 * Drives the host's fader window with track bar messages and translates between its positions and
 * the caller's values. A value going out is normalized by the converter and scaled to 0 to 1000; a
 * position read back takes the opposite way. Scroll messages become `onValue` calls that carry the
 * converted value.
 */
#include "ui/controls/slider.h"

#include "base/numbers.h"

#include <windows.h>

#include <commctrl.h>

namespace orvik {
namespace {

/// The fader answers the messages of a track bar, over a range that is always this.
constexpr double kLastPosition = 1000.0;
constexpr int kValueProperty = 0;

} // namespace

ReaSlider::ReaSlider(DialogWindow& parent, double value) : WinControl{parent}
{
    CreateNativeWindow({.className = L"REAPERhfader",
                        .text = "slider",
                        .bounds = {.x = 5, .width = 30, .y = 5, .height = 10},
                        .usesFont = false});
    SetValue(value);
    SetTickValue(value);
}

double ReaSlider::GetValue() const
{
    const auto position = static_cast<double>(Send(TBM_GETPOS));
    // Position 250 reaches the converter as 0.25. Without a window the answer is 0.0, whatever the
    // converter makes of position 0.
    return Handle() ? m_converter->FromNormalized(position / kLastPosition) : 0.0;
}

void ReaSlider::SetValue(double value)
{
    constexpr WPARAM kRedraw = TRUE;
    Send(TBM_SETPOS, kRedraw, ToPosition(value));
}

void ReaSlider::SetTickValue(double value)
{
    Send(TBM_SETTIC, 0, ToPosition(value));
}

void ReaSlider::SetValueConverter(std::shared_ptr<IValueConverter> converter)
{
    // Ignoring null keeps `m_converter` set at all times, so its users need no check.
    if (converter)
        m_converter = std::move(converter);
}

double ReaSlider::GetFloatProperty(int which) const
{
    return which == kValueProperty ? GetValue() : 0.0;
}

void ReaSlider::SetFloatProperty(int which, double value)
{
    if (which == kValueProperty)
        SetValue(value);
}

bool ReaSlider::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool isScroll = message == WM_HSCROLL || message == WM_VSCROLL;
    // A window's own scroll bar sends a null `lParam`; testing `Handle()` first keeps that from
    // matching a lost fader.
    if (!isScroll || !Handle() || reinterpret_cast<HWND>(lParam) != Handle())
        return false;
    switch (LOWORD(wParam)) {
    case SB_THUMBTRACK: return CallIfSet(onValue, GenericNotifications::ValueChanging, GetValue());
    case SB_ENDSCROLL: return CallIfSet(onValue, GenericNotifications::ChangeEnded, GetValue());
    default: return false;
    }
}

LPARAM ReaSlider::ToPosition(double value) const
{
    // Truncates to whole steps: a normalized 0.7777 becomes 777 and reads back as 0.777.
    return TruncToInt(m_converter->ToNormalized(value) * kLastPosition);
}

} // namespace orvik
