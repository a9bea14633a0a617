#pragma once

#include "model/project/item.h"
#include "model/project/razor.h"
#include "model/project/send.h"

namespace standin {

/// Set in a colour that is in use; the low three bytes are red, green and blue.
inline constexpr int kCustomColorFlag = 0x1000000;

namespace item_placement {
inline constexpr int kNormal = 0;
inline constexpr int kFree = 1;
inline constexpr int kFixedLanes = 2;
} // namespace item_placement

/// The plain values in a track's chunk.
struct TrackState {
    Guid guid = NewGuid();
    std::string name;
    int color = 0;
    double volume = 1;
    double pan = 0;
    double width = 1;
    bool muted = false;
    int solo = 0;
    bool phaseInverted = false;
    /// Changed through `Track::Select`.
    int selected = 0;
    int automationMode = 0;
    /// 1 opens a folder; -n closes n folders after this track.
    int folderDepth = 0;
    /// 0 open, 1 small children, 2 collapsed.
    int folderCompact = 0;
    bool shownInMixer = true;
    bool shownInPanel = true;
    /// Pixels; 0 for the height that the zoom gives.
    int heightOverride = 0;
    bool heightLocked = false;
    int spacerAbove = 0;
    int itemPlacement = item_placement::kNormal;
    int fixedLaneCount = 1;
    char laneSettings = 9;
    char lanesCollapsed = 0;
    int recordArmed = 0;
    int recordInput = 0;
    int recordMonitor = 1;
    int recordMode = 0;
    int channelCount = 2;
    int effectsEnabled = 1;
    int midiHardwareOutput = -1;
    bool sendsToParent = true;
    std::string icon;
    std::string panelLayout;
    std::string mixerLayout;
    std::vector<RazorArea> razorAreas;
    ExtensionKeys extensionKeys;
    Lines lines;
};

struct Track : TrackState {
    static constexpr HandleKind kHandleKind = HandleKind::Track;
    static constexpr int kMasterIndex = -1;

    explicit Track(Project& owner) : project(&owner) {}

    [[nodiscard]] MediaTrack* Handle() const { return registration.As<MediaTrack>(); }
    [[nodiscard]] Project& OwningProject() const { return *project; }
    [[nodiscard]] bool IsMaster() const { return index == kMasterIndex; }

    /// The folder that the track is in, or null.
    [[nodiscard]] Track* Parent() const;
    /// The number of folders around the track.
    [[nodiscard]] int Depth() const;

    /// Adds an item of no length at time 0. It stays last in the track until it is moved.
    Item& AddItem();
    /// Takes an item out of the track; dropping the result deletes it.
    std::unique_ptr<Item> RemoveItem(const Item& item);
    /// Takes over an item from another track.
    void AdoptItem(Item& item);
    [[nodiscard]] int IndexOf(const Item& item) const;

    /// In the host's order: the track's own, its sends', its hardware outputs', its effects'.
    [[nodiscard]] std::vector<Envelope*> PresentEnvelopes() const;

    /// Spreads the items over a new number of fixed lanes; each keeps its lane if that remains.
    void SetFixedLaneCount(int count);

    /// These tell the control surfaces.
    void Select(bool on = true);
    void SetName(std::string text);
    void SetVolume(double amplitude);
    void SetPan(double position);

    Project* project;
    /// From 0; kept by the project.
    int index = kMasterIndex;
    /// In the order of their positions.
    std::vector<std::unique_ptr<Item>> items;
    Envelopes envelopes;
    EffectChain effects{.owner = {.track = this}};
    std::vector<std::unique_ptr<Send>> receives;
    std::vector<std::unique_ptr<Send>> hardwareOutputs;
    /// Owned by their destinations, and in the order of those.
    std::vector<Send*> sends;
    /// Backs the razor text that was last handed out by pointer.
    std::string razorText;
    Registration registration{kHandleKind, this};
};

} // namespace standin
