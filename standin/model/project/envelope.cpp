/*
 * Describes envelopes by the first word of their opening line, evaluates them at a time, and keeps
 * their points and lists in order. A table of keywords supplies names, ranges, listing order and
 * the tests for sends, tracks and takes; an effect parameter's envelope is not in it and carries
 * its index and range in the opening line. Point lookup relies on time order, so SortPoints has to
 * follow an unsorted edit before a value is read.
 */
#include "model/project/envelope.h"

#include "model/project/envelope_curve.h"
#include "model/project/fader.h"
#include "model/project/lists.h"
#include "model/project/project.h"
#include "model/project/tokens.h"

#include <fmt/format.h>

namespace standin {
namespace {

struct EnvelopeKind {
    std::string_view keyword;
    /// Empty where there is no such envelope.
    std::string_view nameOnTrack;
    std::string_view nameOnTake;
    ValueRange range;
};

constexpr ValueRange kVolume{0, 2, 1};
constexpr ValueRange kBipolar{-1, 1, 0};
constexpr ValueRange kSwitch{0, 1, 0.5};

/// In the order in which the host lists them.
constexpr EnvelopeKind kKinds[] = {
    {"<VOLENV", "Volume (Pre-FX)", "Volume", kVolume},
    {"<PANENV", "Pan (Pre-FX)", "Pan", kBipolar},
    {"<WIDTHENV", "Width (Pre-FX)", "", kBipolar},
    {"<VOLENV2", "Volume", "", kVolume},
    {"<PANENV2", "Pan", "", kBipolar},
    {"<WIDTHENV2", "Width", "", kBipolar},
    {"<VOLENV3", "Trim Volume", "", kVolume},
    {"<MUTEENV", "Mute", "Mute", kSwitch},
    {"<PITCHENV", "", "Pitch", {-3, 3, 0}},
    {"<MASTERPLAYSPEEDENV", "Playrate", "", {0.1, 4, 1}},
    {"<TEMPOENVEX", "Tempo map", "", {40, 296, 120}},
    {"<AUXVOLENV", "Send Volume", "", kVolume},
    {"<AUXPANENV", "Send Pan", "", kBipolar},
    {"<AUXMUTEENV", "Send Mute", "", kSwitch},
    {"<HWVOLENV", "Audio Hardware Output: Volume", "", kVolume},
    {"<HWPANENV", "Audio Hardware Output: Pan", "", kBipolar},
    {"<HWMUTEENV", "Audio Hardware Output: Mute", "", kSwitch},
};

const EnvelopeKind* FindKind(std::string_view keyword)
{
    const auto found = std::ranges::find(kKinds, keyword, &EnvelopeKind::keyword);
    return found != std::end(kKinds) ? found : nullptr;
}

// A keyword outside the table ranks after all that are in it, because the search then stops at the
// table's end.
std::ptrdiff_t ListingRank(const std::unique_ptr<Envelope>& envelope)
{
    return std::ranges::find(kKinds, envelope->Keyword(), &EnvelopeKind::keyword) - kKinds;
}

/// The value of the control behind an envelope, which holds while the envelope has no points.
double RestingValue(const Envelope& envelope)
{
    if (const Effect* effect = envelope.owner.effect) {
        if (const EffectParameter* parameter = effect->Parameter(envelope.Parameter()))
            return parameter->value;
    }
    if (envelope.Keyword() == "<TEMPOENVEX")
        return envelope.OwningProject().tempo.BaseBpm();
    return envelope.Keyword().ends_with("MUTEENV") ? 1 : envelope.Range().centre;
}

} // namespace

Envelope::Envelope(EnvelopeOwner belongsTo, std::string opening)
    : owner(belongsTo), openingLine(std::move(opening))
{}

Project& Envelope::OwningProject() const
{
    return owner.take ? owner.take->OwningProject() : owner.track->OwningProject();
}

// The view points into `openingLine` and lasts only while that is unchanged.
std::string_view Envelope::Keyword() const
{
    return std::string_view{openingLine}.substr(0, openingLine.find(' '));
}

int Envelope::Parameter() const
{
    return Keyword() == "<PARMENV" ? Tokens{openingLine}.Integer(1) : -1;
}

std::string Envelope::Name() const
{
    if (const Effect* effect = owner.effect) {
        const EffectParameter* parameter = effect->Parameter(Parameter());
        const std::string& effectName = effect->ShownName();
        // Parameter "Gain" of "VST: ReaEQ (Cockos)" gives "Gain / ReaEQ (Cockos)"; a missing
        // parameter shows its index instead.
        const std::size_t colon = effectName.find(": ");
        return fmt::format("{} / {}", parameter ? parameter->name : std::to_string(Parameter()),
                           effectName.substr(colon == std::string::npos ? 0 : colon + 2));
    }
    const EnvelopeKind* kind = FindKind(Keyword());
    if (!kind)
        return {};
    return std::string{owner.take ? kind->nameOnTake : kind->nameOnTrack};
}

ValueRange Envelope::Range() const
{
    if (const EnvelopeKind* kind = FindKind(Keyword()))
        return kind->range;
    const Tokens tokens{openingLine};
    return {tokens.Number(2), tokens.Number(3), tokens.Number(4)};
}

bool Envelope::IsFaderScaled() const
{
    // A search rather than a comparison, so that "<VOLENV2", "<AUXVOLENV" and the like count too.
    return volumeType == 1 && Keyword().find("VOLENV") != std::string_view::npos;
}

double Envelope::ToScaled(double value) const
{
    return IsFaderScaled() ? AmplitudeToFader(value) : value;
}

double Envelope::FromScaled(double scaled) const
{
    return IsFaderScaled() ? FaderToAmplitude(scaled) : scaled;
}

int Envelope::PointAtOrBefore(double time) const
{
    // With points at 1, 2, 2 and 5, time 2 gives index 2, the later of the equal pair, and time
    // 0.5 gives -1.
    const auto after = std::partition_point(points.begin(), points.end(),
                                            [&](const auto& point) { return point.time <= time; });
    return static_cast<int>(after - points.begin()) - 1;
}

double Envelope::ScaledValueAt(double time) const
{
    if (points.empty())
        return ToScaled(RestingValue(*this));
    const int index = PointAtOrBefore(time);
    if (index < 0)
        return ToScaled(points.front().value);
    if (index == CountOf(points) - 1)
        return ToScaled(points.back().value);

    // A neighbour beyond either end is replaced by the end point itself. Values are scaled before
    // they are interpolated, so a fader-scaled envelope curves in fader positions, not amplitudes.
    const auto node = [&](int at) {
        const EnvelopePoint& point = *ElementAt(points, std::clamp(at, 0, CountOf(points) - 1));
        return CurveNode{point.time, ToScaled(point.value)};
    };
    const EnvelopePoint& left = *ElementAt(points, index);
    return CurveValue(
        {node(index - 1), node(index), node(index + 1), node(index + 2), left.shape, left.tension},
        time);
}

void Envelope::InsertPoint(EnvelopePoint point)
{
    InsertSorted(points, std::move(point), &EnvelopePoint::time);
    PointsChanged();
}

void Envelope::SortPoints()
{
    // Points already in order cause no new revision and no notification.
    if (std::ranges::is_sorted(points, {}, &EnvelopePoint::time))
        return;
    std::ranges::stable_sort(points, {}, &EnvelopePoint::time);
    PointsChanged();
}

void Envelope::Changed()
{
    ++revision;
    OwningProject().Changed(Change::Geometry);
}

void Envelope::PointsChanged()
{
    ++revision;
    OwningProject().Changed(Change::Value);
}

Envelope* FindEnvelope(const Envelopes& envelopes, std::string_view keyword)
{
    const auto found = std::ranges::find(envelopes, keyword, &Envelope::Keyword);
    return found != envelopes.end() ? found->get() : nullptr;
}

Envelope& EnsureEnvelope(Envelopes& envelopes, EnvelopeOwner owner, std::string_view keyword)
{
    if (Envelope* existing = FindEnvelope(envelopes, keyword))
        return *existing;
    // The keyword alone becomes the opening line, so this is no way to make a "<PARMENV", whose
    // index and range are read from there.
    auto envelope = std::make_unique<Envelope>(owner, std::string{keyword});
    // Square points hold their value, so a switch does not slide between 0 and 1.
    if (keyword.ends_with("MUTEENV"))
        envelope->defaultShape = point_shape::kSquare;
    // Places the new one by rank, which needs a list already in listing order.
    return *ObjectAt(envelopes, InsertSorted(envelopes, std::move(envelope), ListingRank));
}

void SortEnvelopes(Envelopes& envelopes)
{
    // Stable, so that envelopes outside the table, which share one rank, keep their order.
    std::ranges::stable_sort(envelopes, {}, ListingRank);
}

void CollectPresent(const Envelopes& envelopes, std::vector<Envelope*>& present)
{
    for (const auto& envelope : envelopes) {
        if (envelope->IsPresent())
            present.push_back(envelope.get());
    }
}

bool IsSendEnvelopeKeyword(std::string_view keyword)
{
    return FindKind(keyword) && (keyword.starts_with("<AUX") || keyword.starts_with("<HW"));
}

bool IsTrackEnvelopeKeyword(std::string_view keyword)
{
    const EnvelopeKind* kind = FindKind(keyword);
    // Send kinds have a track name in the table too, so a name alone does not make a keyword a
    // track's own.
    return kind && !kind->nameOnTrack.empty() && !IsSendEnvelopeKeyword(keyword) &&
           keyword != "<TEMPOENVEX";
}

bool IsTakeEnvelopeKeyword(std::string_view keyword)
{
    const EnvelopeKind* kind = FindKind(keyword);
    return kind && !kind->nameOnTake.empty();
}

} // namespace standin
