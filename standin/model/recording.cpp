#include "model/recording.h"

#include "model/files.h"
#include "model/host.h"
#include "model/project/builders.h"

#include <fstream>

namespace standin {
namespace {

void WriteBytes(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream{file, std::ios::binary} << bytes;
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
            file = folder / PathFromUtf8(track->name + "-" + std::to_string(take) + ".wav");
        WriteBytes(file, "recorded");
        std::filesystem::path peaks = file;
        peaks += ".reapeaks";
        WriteBytes(peaks, "peaks");
        AddAudioItem(*track, start, end - start, Utf8FromPath(file));
    }
    project.Changed();
}

} // namespace standin
