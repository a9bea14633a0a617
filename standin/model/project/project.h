#pragma once

#include "model/project/project_layout.h"
#include "model/project/project_observer.h"
#include "model/project/tempo_map.h"
#include "model/project/track.h"
#include "model/project/undo_history.h"

namespace standin {

struct Marker {
    int number = 0;
    double position = 0;
    bool isRegion = false;
    double end = 0;
    std::string name{};
    int color = 0;
    std::string line{};
    std::string endLine{};
};

struct TimeRange {
    double start = 0;
    double end = 0;

    bool operator==(const TimeRange&) const = default;
};

/// An item on the clipboard, placed relative to the first track and time that were copied.
struct CopiedItem {
    int trackOffset = 0;
    double seconds = 0;
    Chunk block;
};

struct TouchedParameter {
    MediaTrack* track = nullptr;
    int effect = 0;
    int parameter = 0;
};

/// How far an edit reaches, which decides what the project has to work out again.
enum class Change {
    /// Nothing moves on screen: a name, a volume, a note, an envelope point.
    Value,
    /// Things may move on screen: a length, a height, an envelope's lane.
    Geometry,
    Selection,
    /// Tracks or items were added, removed or reordered, or folders changed.
    Structure,
};

/// One open project. Its objects' fields may be written directly, followed by a call of `Changed`.
class Project {
public:
    static constexpr HandleKind kHandleKind = HandleKind::Project;

    Project();

    [[nodiscard]] ReaProject* Handle() const { return registration_.As<ReaProject>(); }

    [[nodiscard]] Track& Master() const { return *master_; }
    [[nodiscard]] const std::vector<std::unique_ptr<Track>>& Tracks() const { return tracks_; }
    [[nodiscard]] int TrackCount() const { return static_cast<int>(tracks_.size()); }
    /// Null for an index that the project does not have.
    [[nodiscard]] Track* TrackAt(int index) const;
    /// An index past the end appends.
    Track& InsertTrack(int index);
    /// Deletes the track with its items, sends and receives. The other tracks stay in their
    /// folders.
    void RemoveTrack(Track& track);
    /// Lets `rearrange` add, drop and reorder tracks at will. It must disconnect those that it
    /// drops; the caller tells the observer once its edit is complete.
    void
    RearrangeTracks(const std::function<void(std::vector<std::unique_ptr<Track>>&)>& rearrange);

    /// These lists are cached, and good until the next change of structure or selection.
    [[nodiscard]] const std::vector<Item*>& Items() const;
    [[nodiscard]] const std::vector<Item*>& SelectedItems() const;
    /// Without the master.
    [[nodiscard]] const std::vector<Track*>& SelectedTracks() const;
    [[nodiscard]] Track* ParentOf(const Track& track) const;

    /// The end of the last item, marker or region, in seconds.
    [[nodiscard]] double Length() const;

    /// Keeps the markers in time order. A negative number stands for the first free one.
    Marker& AddMarker(Marker marker);

    void Changed(Change change = Change::Structure);
    /// Rises with every edit and undo point, but not with extension keys or the cursor.
    [[nodiscard]] int StateChangeCount() const { return stateChangeCount_; }
    /// Rises with every edit and with every extension key that is set, to the same text too: a
    /// test that sees it stand still knows that nothing was written.
    [[nodiscard]] std::uint64_t WriteCount() const { return writeCount_; }
    void ExtensionKeyWritten() { ++writeCount_; }
    /// Rises with every edit that can move something on screen.
    [[nodiscard]] std::uint64_t LayoutRevision() const { return layoutRevision_; }

    /// These pass a change on to the observer, if there is one.
    void NotifyTrackList();
    void Notify(Track& track, TrackProperty property) const;
    void Notify(Send& send, SendProperty property) const;
    /// Moves a parameter of a track's effect as a user would, which makes it the last touched one.
    bool TouchParameter(Track& track, int effect, int parameter, double value);

    TempoMap tempo;
    UndoHistory undo{*this};
    ProjectObserver* observer = nullptr;
    ProjectLayout* layout = nullptr;

    /// The project file, in UTF-8; empty until it is saved.
    std::string path;
    double editCursor = 0;
    TimeRange timeSelection;
    TimeRange loopRange;
    std::vector<Marker> markers;
    /// Kept as handles, which `Find` answers with null once the object is gone.
    TrackEnvelope* selectedEnvelope = nullptr;
    MediaTrack* lastTouchedTrack = nullptr;
    TouchedParameter lastTouchedParameter;
    /// What the user last clicked in: 0 the track panel, 1 items, 2 envelopes.
    int cursorContext = 0;
    std::vector<CopiedItem> clipboard;

    std::string openingLine = "<REAPER_PROJECT 0.1 \"7.14/win64\" 0";
    /// The lines of the project text before and after the tracks that the model does not interpret,
    /// such as "GRID" and "ZOOM". `FindLine` and `SetLine` work on them.
    Lines header;
    Lines trailer;

private:
    struct Lists {
        std::optional<std::vector<Item*>> items;
        std::optional<std::vector<Item*>> selectedItems;
        std::optional<std::vector<Track*>> selectedTracks;
        std::optional<std::vector<Track*>> parents;
    };

    explicit Project(std::unique_ptr<Track> master);
    void Renumber(std::size_t first);

    Registration registration_{kHandleKind, this};
    std::unique_ptr<Track> master_;
    std::vector<std::unique_ptr<Track>> tracks_;
    mutable Lists lists_;
    int stateChangeCount_ = 0;
    std::uint64_t writeCount_ = 0;
    std::uint64_t layoutRevision_ = 0;
};

} // namespace standin
