#pragma once

#include "gui/window.h"

#include <memory>
#include <vector>

class MediaItem_Take;

namespace standin {

class Host;

/// A MIDI editor over one take: a toolbar with its row of controls, the piano keyboard, the note
/// view and the strips beside them, each a child with the host's control id. It lays its children
/// out again whenever it is sized, as the host does, so their own procedures see every move. Its
/// view (scroll, zoom, row height) is read from the take's lines on each paint.
class MidiEditorWindow final : public Window {
public:
    static constexpr int kNoteViewId = 1001;
    static constexpr int kPianoViewId = 1003;
    static constexpr int kToolbarHeight = 30;
    static constexpr int kPianoWidth = 100;

    MidiEditorWindow(Host& host, HWND owner, MediaItem_Take* take, Rect bounds);
    ~MidiEditorWindow() override;

    [[nodiscard]] HWND Child(int id) const { return GetDlgItem(Handle(), id); }
    [[nodiscard]] HWND Toolbar() const;
    /// A guess: the cancel command closes a floating editor, and one that is docked stays open.
    bool docked = false;

    /// What got past the extension to the note view.
    [[nodiscard]] const Window& NoteView() const { return *noteView_; }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void LayOut() const;

    Host& host_;
    std::vector<std::unique_ptr<Window>> children_;
    const Window* noteView_ = nullptr;
};

} // namespace standin
