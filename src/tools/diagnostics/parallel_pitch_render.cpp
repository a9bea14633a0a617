/*
 * Sends the active takes of the selected items through pitch shifters into WAV files, one task per
 * item, and times the run. The calling thread builds all tasks first, which gives each its own
 * source, shifter and sink. Worker threads then draw task indexes from a shared counter. The
 * workers are joined at the end of the inner block, so the time is printed after the last task is
 * done.
 */
#include "tools/diagnostics/parallel_pitch_render.h"

#include "core/console.h"
#include "platform/reaper/audio_interfaces.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/host_object.h"
#include "ui/audio/float_wav_sink.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace orvik {
namespace {

// Each round feeds half a block, 8192 frames, and takes back at most a whole one, which is what
// the buffers hold.
constexpr int kBlockFrames = 16384;
constexpr int kHalfBlock = kBlockFrames / 2;
constexpr int kMostRequestsPerBlock = 101;
constexpr int kPitchShiftVersion = 20;

/// One item's render. Everything it touches is its own, so it may run on any thread; it is made
/// on the interface thread.
class irp_task final : public IParallelTask {
public:
    // An early return leaves at least one of the source, shifter and sink null. run() tests all
    // three, so a task for an item without a usable take does nothing.
    irp_task(MediaItem* item, int index)
    {
        MediaItem_Take* take = reaper::GetActiveTake(item);
        PCM_source* source = take ? reaper::GetMediaItemTake_Source(take) : nullptr;
        if (!source)
            return;
        // A duplicate keeps the worker from reading through the source object that the project's
        // take uses.
        m_source.reset(source->Duplicate());
        m_shifter.reset(reaper::ReaperGetPitchShiftAPI(kPitchShiftVersion));
        if (!m_source || !m_shifter)
            return;

        const std::string path = fmt::format("{}/out_{}.wav", GetRenderFolder(), index);
        PrintToConsole(fmt::format("sink fn : {}\n", path));

        m_channels = m_source->GetNumChannels();
        m_sampleRate = m_source->GetSampleRate();
        m_sink = CreateFloatWavSink(path, m_channels, static_cast<int>(m_sampleRate));
        if (!m_sink) {
            PrintToConsole("failed to create sink\n");
            return;
        }
        m_input.resize(static_cast<std::size_t>(kBlockFrames) * m_channels);
        m_output.resize(m_input.size());
        m_planar.resize(m_input.size());
        // The rows point into m_planar, which must not be resized afterwards. In stereo, row 1
        // starts at element 16384.
        for (int c = 0; c < m_channels; ++c)
            m_channelRows.push_back(m_planar.data() +
                                    static_cast<std::ptrdiff_t>(c) * kBlockFrames);
    }

    void run() override
    {
        if (!m_shifter || !m_source || !m_sink || m_channels < 1 || m_sampleRate <= 0)
            return;
        m_shifter->SetSampleRate(m_sampleRate);
        m_shifter->SetChannels(m_channels);
        m_shifter->Reset();
        // A source of 1.5 seconds at 44100 Hz has 66150 frames and takes nine rounds, the last
        // starting at frame 65536.
        const auto total = static_cast<std::int64_t>(m_source->GetLength() * m_sampleRate);
        for (std::int64_t position = 0; position < total; position += kHalfBlock) {
            // The source writes straight into the shifter's own buffer. GetBuffer, GetSamples and
            // BufferDone must keep this order.
            double* room = m_shifter->GetBuffer(kHalfBlock);
            reaper::SampleBlock block{.startSeconds = position / m_sampleRate,
                                      .sampleRate = m_sampleRate,
                                      .channels = m_channels,
                                      .frames = kHalfBlock,
                                      .samples = room};
            m_source->GetSamples(&block);
            // The count comes from the source, which may give fewer frames than asked for near its
            // end.
            m_shifter->BufferDone(block.framesWritten);

            int received = 0;
            // The shifter may return its output in pieces, so it is asked repeatedly, within a
            // fixed number of requests.
            for (int request = 0; request < kMostRequestsPerBlock && received < kBlockFrames;
                 ++request) {
                // Keeps the request within the room left: with 10000 frames received, 6384 are
                // asked for and not 8192.
                const int wanted = std::min(kHalfBlock, kBlockFrames - received);
                const int got = m_shifter->GetSamples(
                    wanted, m_output.data() + static_cast<std::ptrdiff_t>(received) * m_channels);
                if (got <= 0)
                    break;
                received += got;
            }
            // The shifter's output is interleaved while the sink takes one row per channel. In
            // stereo, frame 5 of channel 1 comes from element 11.
            for (int i = 0; i < received; ++i) {
                for (int c = 0; c < m_channels; ++c)
                    m_channelRows[c][i] = m_output[static_cast<std::size_t>(i) * m_channels + c];
            }
            m_sink->WriteDoubles(m_channelRows.data(), received, m_channels, 0, 1);
        }
    }

private:
    reaper::Owned<PCM_source> m_source;
    reaper::Owned<reaper::PitchShifter> m_shifter;
    reaper::Owned<PCM_sink> m_sink;
    int m_channels = 0;
    double m_sampleRate = 0.0;
    std::vector<double> m_input;
    std::vector<double> m_output;
    std::vector<double> m_planar;
    std::vector<double*> m_channelRows;
};

} // namespace

void RunParallelTask(std::shared_ptr<IParallelTask> task)
{
    // The local owner lets go when this function returns, whereas a parameter may live until the
    // caller's expression ends.
    const std::shared_ptr<IParallelTask> released = std::move(task);
    if (released)
        released->run();
}

void ParallelPitchRenderTest()
{
    const int count = reaper::CountSelectedMediaItems(nullptr);
    if (count < 1)
        return;
    const double start = reaper::time_precise();
    std::vector<std::shared_ptr<IParallelTask>> tasks;
    tasks.reserve(count);
    for (int i = 0; i < count; ++i)
        tasks.push_back(std::make_shared<irp_task>(reaper::GetSelectedMediaItem(nullptr, i), i));
    {
        // Each worker takes the next task that nobody has taken, until none is left.
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            // The atomic increment gives each index to one worker, so no two touch the same slot.
            // The vector itself keeps its size while they run.
            for (std::size_t i = next++; i < tasks.size(); i = next++)
                RunParallelTask(std::move(tasks[i]));
        };
        // hardware_concurrency may report 0, which becomes 1. With 16 hardware threads and 3
        // tasks, 3 workers start. The early return above keeps the upper bound at 1 or more.
        const auto threads =
            std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, tasks.size());
        // Declared after the counter and the lambda, so the threads are joined before what they
        // refer to is destroyed.
        std::vector<std::jthread> workers;
        for (std::size_t t = 0; t < threads; ++t)
            workers.emplace_back(work);
    }
    PrintToConsole(fmt::format("all done in {:.2f} seconds\n", reaper::time_precise() - start));
}

} // namespace orvik
