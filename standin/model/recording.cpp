#include "model/recording.h"

#include "model/files.h"
#include "model/host.h"
#include "model/project/builders.h"
#include "model/utf8.h"

#include <fstream>

namespace standin {
namespace {

void WriteBytes(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream{file, std::ios::binary} << bytes;
}

/// What a recorded file is named after. A guess: that the host names a track's files by a
/// placeholder when the track's name is no text that could name a file.
std::string RecordingName(const Track& track)
{
    return IsUtf8(track.name) ? track.name : "Track";
}

} // namespace

void MakeRecordedItems(Host& host, double start, double end)
{
    Project& project = host.ActiveProject();
    const std::filesystem::path folder = host.resources.Path() / "Recordings";
    std::filesystem::create_directories(folder);
    for (const auto& track : project.Tracks()) {
        if (track->recordArmed == 0)
            continue;
        std::filesystem::path file;
        for (int take = 1; file.empty() || std::filesystem::exists(file); ++take)
            file =
                folder / PathFromUtf8(RecordingName(*track) + "-" + std::to_string(take) + ".wav");
        WriteBytes(file, "recorded");
        std::filesystem::path peaks = file;
        peaks += ".reapeaks";
        WriteBytes(peaks, "peaks");
        AddAudioItem(*track, start, end - start, Utf8FromPath(file));
    }
    project.Changed();
}

} // namespace standin
