/*
 * Reads the fields shared by audio and MIDI clips from a clip's XML into a plain struct, and words
 * a clip's location for messages, without converting any units.
 */
#include "live_import/clip_header.h"

#include "base/numbers.h"
#include "live_import/xml_readers.h"

namespace orvik::live {

ClipHeader ReadClipHeader(pugi::xml_node clip)
{
    const pugi::xml_node loop = clip.child("Loop");
    return {.name = ReadName(clip.child("Name")),
            .start = ReadBeats(clip.child("CurrentStart")),
            .end = ReadBeats(clip.child("CurrentEnd")),
            .loopStart = ReadBeats(loop.child("LoopStart")),
            .loopEnd = ReadBeats(loop.child("LoopEnd")),
            .startRelative = ReadBeats(loop.child("StartRelative")),
            .loops = ReadFlag(loop.child("LoopOn")),
            .isDisabled = ReadFlag(clip.child("Disabled"))};
}

std::string DescribeClip(const TrackImport& target, const ClipHeader& clip)
{
    // The bar is cut to a whole number: a start at beat 6 gives 2.5 and shows bar 2.
    return fmt::format("Trk {} {} bar {} (QN {:f}) Clip {}", target.hostIndex + 1,
                       ShownTrackName(target.track), TruncToInt(clip.Bar()), clip.start, clip.name);
}

} // namespace orvik::live
