/*
 * Parses the envelope's header on first use and edits the parsed copy in m_header. The setters
 * share one path that marks the model as changed only when a value really differs, and WriteHeader
 * turns the result back into text.
 */
#include "project/envelopes/envelope_model.h"
#include "project/envelopes/envelope_options.h"
#include "project/envelopes/envelope_state.h"

namespace orvik {

bool EnvelopeModel::ParseHeader() const
{
    // Empty text leaves m_headerParsed false, so the next call tries again instead of keeping an
    // empty header.
    if (m_headerParsed)
        return true;
    const std::string text = m_rawHeader.empty() ? ReadEnvelopeState(m_envelope) : m_rawHeader;
    ParseEnvelopeHeader(text, m_header);
    m_headerParsed = !text.empty();
    return m_headerParsed;
}

std::string EnvelopeModel::WriteHeader() const
{
    // A raw header that nobody has parsed cannot have been edited here, so it goes back out
    // unaltered.
    if (!m_headerParsed && !m_rawHeader.empty())
        return m_rawHeader;

    EnvelopeHeader header = Header();
    if (header.kindLine.empty())
        return "";
    if (GetEnvelopeTypeByNameEx(m_envelope).isSend)
        header.volType = kFaderScaled;
    return FormatEnvelopeHeader(header);
}

const EnvelopeHeader& EnvelopeModel::Header() const
{
    ParseHeader();
    return m_header;
}

// The field has to be a reference into m_header: ParseHeader may fill that struct first, and the
// comparison then sees the parsed value.
bool EnvelopeModel::SetHeaderField(int& field, int value)
{
    if (!ParseHeader() || field == value)
        return false;
    field = value;
    m_headerChanged = true;
    m_changed = true;
    return true;
}

void EnvelopeModel::SetActive(bool active)
{
    SetHeaderField(m_header.act[0], active);
}

void EnvelopeModel::SetArmed(bool armed)
{
    SetHeaderField(m_header.arm, armed);
}

void EnvelopeModel::SetVisible(bool visible)
{
    SetHeaderField(m_header.vis[0], visible);
}

void EnvelopeModel::SetLaneHeight(int pixels)
{
    SetHeaderField(m_header.laneHeights[0], pixels);
}

void EnvelopeModel::SetInLane(bool inLane)
{
    if (!IsTakeEnvelope())
        SetHeaderField(m_header.vis[1], inLane);
}

void EnvelopeModel::SetFaderScaling(bool faderScaled)
{
    // The stored values depend on the scaling, so ValueAt must stop asking the host and use the
    // model's own points.
    if (IsVolumeType(GetType()) &&
        SetHeaderField(m_header.volType, faderScaled ? kFaderScaled : kUnscaled))
        m_valuesChanged = true;
}

EnvelopeScale EnvelopeModel::GetScale() const
{
    const EnvelopeType type = m_isTempoMap ? EnvelopeType::TempoMap : GetType();
    return {GetShownRange(type, Header().range), ChooseLaneLayout(type, IsFaderScaled())};
}

double EnvelopeModel::GetHeaderMaxValue() const
{
    return IsVolumeType(GetType()) ? GetVolumeEnvelopeMax() : Header().range.max;
}

double EnvelopeModel::SnapPitchValue(double value) const
{
    return GetType() == EnvelopeType::Pitch ? SnapToPitchStep(value) : value;
}

} // namespace orvik
