#include "windows/track_notes_window.h"

#include "base/numbers.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/host_state.h"
#include "platform/reaper/properties.h"
#include "platform/win32/screen_dpi.h"
#include "ui/controls/line_edit.h"
#include "windows/placement.h"

namespace orvik {
namespace {

constexpr const char* kNotesKey = "P_EXT:QV_NT";
constexpr SIZE kUnscaledWindow{340, 140};
constexpr SIZE kUnscaledContents{320, 120};
constexpr int kMargin = 6;

SIZE Scaled(SIZE size)
{
    const double scale = GetDpiScale();
    return {RoundToInt(size.cx * scale), RoundToInt(size.cy * scale)};
}

class EditTrackNotesWin final : public DialogWindow {
public:
    EditTrackNotesWin(HWND parent, MediaTrack* track)
        : DialogWindow{parent, "Track Notes"}, m_track{track}
    {
        auto& edit = Add<WinLineEdit>(std::string{GetText(track, kNotesKey)});
        const auto [width, height] = Scaled(kUnscaledContents);
        edit.SetBounds({kMargin, static_cast<int>(width) - 2 * kMargin, kMargin,
                        static_cast<int>(height) - 2 * kMargin});
        edit.onTextChanged = [this](const std::string& text) { OnTrackNotesChanged(text); };
        edit.onFocusLost = [this, &edit] { OnTrackNotesFocusLost(edit); };
        edit.SelectAll();
        CentreOnMainWindow(*this, Scaled(kUnscaledWindow));
    }

private:
    void OnTrackNotesChanged(const std::string& text)
    {
        if (IsValid(m_project) && IsValid(m_track, m_project))
            SetText(m_track, kNotesKey, text);
    }

    void OnTrackNotesFocusLost(const WinLineEdit& edit) { OnTrackNotesChanged(edit.GetText()); }

    ReaProject* m_project = ActiveProject();
    MediaTrack* m_track;
};

} // namespace

HWND OpenTrackNotesWindow(HWND parent)
{
    MediaTrack* track = reaper::GetSelectedTrack(nullptr, 0);
    if (!track)
        track = reaper::GetTrack(nullptr, 0);
    return track ? OpenWindow<EditTrackNotesWin>(parent, track)->Handle() : nullptr;
}

} // namespace orvik
