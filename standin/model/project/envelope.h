#pragma once

#include "model/project/extension_keys.h"
#include "model/project/guid.h"
#include "model/project/handles.h"

#include <memory>
#include <string>
#include <string_view>

namespace standin {

struct Effect;
struct Send;

namespace point_shape {
inline constexpr int kLinear = 0;
inline constexpr int kSquare = 1;
inline constexpr int kSlowStartEnd = 2;
inline constexpr int kFastStart = 3;
inline constexpr int kFastEnd = 4;
inline constexpr int kBezier = 5;
} // namespace point_shape

/// The text of a point's line in a chunk, which few points have: one added by a call has none. It
/// is kept apart, so that a point without one costs no more than the host's would, which matters
/// for a tempo map of a million markers.
class KeptLine {
public:
    KeptLine() = default;
    KeptLine(std::string_view text)
        : text_{text.empty() ? nullptr : std::make_unique<std::string>(text)}
    {}
    KeptLine(const std::string& text) : KeptLine{std::string_view{text}} {}
    KeptLine(const KeptLine& other) : KeptLine{other.View()} {}
    KeptLine(KeptLine&&) noexcept = default;
    KeptLine& operator=(const KeptLine& other)
    {
        if (this != &other)
            *this = KeptLine{other};
        return *this;
    }
    KeptLine& operator=(KeptLine&&) noexcept = default;
    ~KeptLine() = default;

    [[nodiscard]] std::string_view View() const { return text_ ? *text_ : std::string_view{}; }
    operator std::string_view() const { return View(); }

private:
    std::unique_ptr<std::string> text_;
};

struct EnvelopePoint {
    /// Seconds. On a take: from the item's start, multiplied by the playrate.
    double time = 0;
    /// As in a chunk: an amplitude on a volume envelope, whatever its scaling.
    double value = 0;
    int shape = point_shape::kLinear;
    double tension = 0;
    bool selected = false;
    /// On the tempo envelope: numerator + 65536 x denominator, or 0 to keep the signature.
    int signature = 0;
    /// The line that the point was read from, which holds the fields that are not modelled.
    KeptLine line{};
};

struct AutomationItem {
    int pool = 1;
    double position = 0;
    double length = 0;
    std::string line{};
};

/// The values that an envelope can take.
struct ValueRange {
    double minimum = 0;
    double maximum = 1;
    double centre = 0.5;
};

/// What an envelope belongs to: a track or a take, and perhaps a send or an effect of it. A send's
/// envelope belongs to the sending track, though it stands in the chunk of the receiving one.
struct EnvelopeOwner {
    Track* track = nullptr;
    Take* take = nullptr;
    Send* send = nullptr;
    Effect* effect = nullptr;
};

/// What an envelope's chunk holds.
struct EnvelopeState {
    Guid guid = NewGuid();
    bool active = false;
    bool visible = false;
    bool inOwnLane = true;
    /// Pixels; 0 for the default height.
    int laneHeight = 0;
    bool armed = false;
    int defaultShape = point_shape::kLinear;
    /// "VOLTYPE": 1 asks for fader scaling, which only a volume envelope obeys.
    int volumeType = 0;
    /// In time order, except between an unsorted edit and `SortPoints`.
    std::vector<EnvelopePoint> points;
    std::vector<AutomationItem> automationItems;
    ExtensionKeys extensionKeys;
    Lines lines;
};

struct Envelope : EnvelopeState {
    static constexpr HandleKind kHandleKind = HandleKind::Envelope;

    /// `opening` is the first line of the envelope's block, such as "<VOLENV2".
    Envelope(EnvelopeOwner belongsTo, std::string opening);

    [[nodiscard]] TrackEnvelope* Handle() const { return registration.As<TrackEnvelope>(); }
    [[nodiscard]] Project& OwningProject() const;
    /// "<VOLENV2", "<PARMENV"...
    [[nodiscard]] std::string_view Keyword() const;
    /// The effect parameter that the envelope moves, or -1.
    [[nodiscard]] int Parameter() const;
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] ValueRange Range() const;

    /// The host has an envelope for every control, but lists and saves only those that were put to
    /// use.
    [[nodiscard]] bool IsPresent() const { return listed || active || visible || !points.empty(); }

    [[nodiscard]] bool IsFaderScaled() const;
    /// Between stored values and those of the point functions, which are fader positions when
    /// scaled.
    [[nodiscard]] double ToScaled(double value) const;
    [[nodiscard]] double FromScaled(double scaled) const;

    /// The last point at or before `time`, or -1.
    [[nodiscard]] int PointAtOrBefore(double time) const;
    /// The curve at `time`, in the units of the point functions.
    [[nodiscard]] double ScaledValueAt(double time) const;

    /// Puts the point after all that are not later.
    void InsertPoint(EnvelopePoint point);
    void SortPoints();
    /// To be called after editing the envelope's fields, or only its points.
    void Changed();
    void PointsChanged();

    EnvelopeOwner owner;
    std::string openingLine;
    /// Present although inactive, hidden and empty, as when a chunk held it.
    bool listed = false;
    /// Rises with each change.
    std::uint64_t revision = 0;
    Registration registration{kHandleKind, this};
};

using Envelopes = std::vector<std::unique_ptr<Envelope>>;

/// The envelope with that keyword, present or not; null when it was never asked for.
[[nodiscard]] Envelope* FindEnvelope(const Envelopes& envelopes, std::string_view keyword);
/// The same, made on demand; a new one is not yet present.
Envelope& EnsureEnvelope(Envelopes& envelopes, EnvelopeOwner owner, std::string_view keyword);
/// Puts envelopes in the order in which the host lists them.
void SortEnvelopes(Envelopes& envelopes);
void CollectPresent(const Envelopes& envelopes, std::vector<Envelope*>& present);

/// Whether a send, a track or a take has a control of its own with that envelope keyword.
[[nodiscard]] bool IsSendEnvelopeKeyword(std::string_view keyword);
[[nodiscard]] bool IsTrackEnvelopeKeyword(std::string_view keyword);
[[nodiscard]] bool IsTakeEnvelopeKeyword(std::string_view keyword);

} // namespace standin
