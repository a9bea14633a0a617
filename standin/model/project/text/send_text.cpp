/*
 * Writes and reads a track's receives and hardware outputs, each as a line followed by its
 * envelopes. Reading takes the old sends off the track and connects new ones in the order of the
 * parts, so the Send objects are replaced, but a new send inherits the envelopes of an old one of
 * its kind from the same source. Whether a send has a destination decides which line format
 * applies.
 */
#include "model/project/text/send_text.h"

#include "model/project/project.h"
#include "model/project/text/envelope_text.h"
#include "model/project/text/line_format.h"

#include <utility>

namespace standin {
namespace {

// Token 1 is worked out on writing: when the source moves from index 2 to 4, the line becomes
// "AUXRECV 4". ReadSends interprets it on reading, since it needs the source before the send can
// exist.
const LineFormat<Send> kReceiveFormat{
    "AUXRECV 0 0 1 0 0 0 0 0 0 -1:U 0 -1 ''",
    {
        {1, Computed<Send>{[](const Send& send) -> double { return send.source->index; }}},
        {2, &Send::mode},
        {3, &Send::volume},
        {4, &Send::pan},
        {5, &Send::muted},
        {6, &Send::mono},
        {7, &Send::phaseInverted},
        {8, &Send::sourceChannel},
        {9, &Send::destinationChannel},
        {11, &Send::midiFlags},
        {12, &Send::automationMode},
    },
};

const LineFormat<Send> kHardwareOutputFormat{
    "HWOUT 0 0 1 0 0 0 0 -1:U -1",
    {
        {1, &Send::destinationChannel},
        {2, &Send::mode},
        {3, &Send::volume},
        {4, &Send::pan},
        {5, &Send::muted},
        {6, &Send::phaseInverted},
        {7, &Send::sourceChannel},
        {9, &Send::automationMode},
    },
};

const LineFormat<Send>& FormatOf(const Send& send)
{
    return send.destination ? kReceiveFormat : kHardwareOutputFormat;
}

/// Connects two tracks, handing the new send the envelopes of the first old one from that source.
Send& Reconnect(Track& source, Track* destination, std::vector<std::unique_ptr<Send>>& old)
{
    Send& send = Connect(source, destination);
    // Several sends from one source pair up in order, because a used one is erased below. For
    // hardware outputs the source is the track itself, so they pair up purely by order.
    const auto previous = std::ranges::find(old, &source, &Send::source);
    if (previous != old.end()) {
        send.envelopes = std::move((*previous)->envelopes);
        // The old send is about to be destroyed, so its envelopes must name the new one as their
        // owner.
        for (const auto& envelope : send.envelopes)
            envelope->owner.send = &send;
        old.erase(previous);
    }
    return send;
}

void ReadSend(Send& send, const SendPart& part)
{
    ReadLine(send, FormatOf(send), part.line->line);
    send.line = part.line->line;
    ReadEnvelopes(send.envelopes, {.track = send.source, .send = &send}, part.envelopes);
}

} // namespace

void AppendSends(Lines& lines, const std::vector<std::unique_ptr<Send>>& sends)
{
    for (const auto& send : sends) {
        lines.emplace_back(WriteLine(*send, FormatOf(*send), send->line));
        AppendEnvelopes(lines, send->envelopes);
    }
}

void ReadSends(Track& track, const std::vector<SendPart>& parts)
{
    auto oldReceives = std::exchange(track.receives, {});
    auto oldOutputs = std::exchange(track.hardwareOutputs, {});
    // The sources hold plain pointers to these receives, which would dangle once the receives are
    // destroyed.
    for (const auto& receive : oldReceives)
        std::erase(receive->source->sends, receive.get());

    for (const SendPart& part : parts) {
        if (part.line->Keyword() == kHardwareOutputFormat.Keyword()) {
            ReadSend(Reconnect(track, nullptr, oldOutputs), part);
            continue;
        }
        Track* source = track.project->TrackAt(Tokens{part.line->line}.Integer(1));
        // A receive whose index gives no track, or this track itself, is dropped along with its
        // envelopes.
        if (source && source != &track)
            ReadSend(Reconnect(*source, &track, oldReceives), part);
    }
}

} // namespace standin
