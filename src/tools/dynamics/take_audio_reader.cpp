/*
 * Opens a host accessor on the take and copies its whole span into one new buffer, in double
 * samples. The constructor settles channel count and rate from the take's source, and ReadAll
 * refuses to run unless both are positive and the accessor exists.
 */
#include "tools/dynamics/take_audio_reader.h"

#include "platform/reaper/audio_interfaces.h"
#include "platform/reaper/functions.h"

namespace orvik {

TakeAudioReader::TakeAudioReader(MediaItem_Take* take)
{
    if (!take)
        return;
    if (PCM_source* source = reaper::GetMediaItemTake_Source(take)) {
        channels = source->GetNumChannels();
        sampleRate = source->GetSampleRate();
    }
    m_accessor = reaper::CreateTakeAudioAccessor(take);
}

TakeAudioReader::~TakeAudioReader()
{
    if (m_accessor)
        reaper::DestroyAudioAccessor(m_accessor);
}

bool TakeAudioReader::ReadAll()
{
    if (!m_accessor || channels < 1 || sampleRate <= 0)
        return false;
    const double start = reaper::GetAudioAccessorStartTime(m_accessor);
    const double end = reaper::GetAudioAccessorEndTime(m_accessor);
    // The fraction of a frame is dropped: 2.5 s at 44100 Hz gives 110250 frames. The host takes
    // the count as an int, hence the upper limit.
    const auto wanted = static_cast<std::int64_t>((end - start) * sampleRate);
    if (wanted < 0 || wanted > INT32_MAX)
        return false;
    // Filled apart from `samples`, so a failed read leaves the earlier data, frame count and ready
    // flag as they were.
    auto read = std::make_shared<std::vector<double>>(static_cast<std::size_t>(wanted) * channels);
    if (reaper::GetAudioAccessorSamples(m_accessor, static_cast<int>(sampleRate), channels, start,
                                        static_cast<int>(wanted), read->data()) != 1)
        return false;
    samples = std::move(read);
    frames = wanted;
    m_dataReady = true;
    return true;
}

} // namespace orvik
