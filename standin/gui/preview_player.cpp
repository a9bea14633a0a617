/*
 * Plays previews without a sound device: each gets a thread that pulls blocks from its source and
 * appends the samples to one list that all previews share. mutex_ guards that list and the table
 * of playbacks, while the record's own lock guards the record during a pull. A thread that has
 * pulled all its frames reports so and then waits for Stop, which joins it and removes its entry.
 */
#include "gui/preview_player.h"

#include "api/binding.h"
#include "model/host.h"
#include "model/rules.h"
#include "platform/reaper/audio_interfaces.h"

#include <algorithm>
#include <cmath>

#include <windows.h>

namespace standin {
namespace {

CRITICAL_SECTION* LockOf(reaper::PreviewRecord* record)
{
    // The record reserves room for the lock under a type of its own, so the real one must fit.
    // Nothing here initialises it; the record's owner has to do that before Play.
    static_assert(sizeof(CRITICAL_SECTION) <= sizeof(reaper::CriticalSection));
    return reinterpret_cast<CRITICAL_SECTION*>(&record->lock);
}

} // namespace

PreviewPlayer::~PreviewPlayer()
{
    if (StopAll())
        BreakRule("a preview was still playing when the host closed");
}

bool PreviewPlayer::StopAll()
{
    std::vector<reaper::PreviewRecord*> records;
    {
        // The records are copied out first, because Stop takes the same mutex and erases from the
        // table that this loop walks.
        const std::scoped_lock lock{mutex_};
        for (const auto& [record, playback] : playing_)
            records.push_back(const_cast<reaper::PreviewRecord*>(record));
    }
    for (reaper::PreviewRecord* record : records)
        Stop(record);
    return !records.empty();
}

bool PreviewPlayer::Play(reaper::PreviewRecord* record)
{
    const std::scoped_lock lock{mutex_};
    // A record stays in the table until it is stopped, so playing it again before that is refused,
    // even if its thread has finished pulling.
    const auto [entry, isNew] = playing_.try_emplace(record);
    if (!isNew)
        return false;
    // The thread keeps a reference to its entry, so the table's elements must not move when others
    // come or go. The mutex is held until the thread is stored, so Stop cannot find an entry
    // without one.
    entry->second.thread =
        std::thread{[this, record, &playback = entry->second] { Pull(record, playback); }};
    return true;
}

bool PreviewPlayer::Stop(reaper::PreviewRecord* record)
{
    std::thread thread;
    {
        const std::scoped_lock lock{mutex_};
        const auto entry = playing_.find(record);
        if (entry == playing_.end())
            return false;
        entry->second.stopping = true;
        // Joined outside the lock, since the thread needs the mutex to finish. The entry is erased
        // only after the join, because the thread uses it until then.
        thread = std::move(entry->second.thread);
    }
    changed_.notify_all();
    thread.join();
    const std::scoped_lock lock{mutex_};
    playing_.erase(record);
    return true;
}

bool PreviewPlayer::IsPlaying(const reaper::PreviewRecord* record) const
{
    const std::scoped_lock lock{mutex_};
    return playing_.contains(record);
}

std::vector<double> PreviewPlayer::WaitForPlayed()
{
    std::unique_lock lock{mutex_};
    // With nothing playing, this returns at once.
    changed_.wait(lock, [&] {
        return std::ranges::all_of(playing_,
                                   [](const auto& entry) { return entry.second.finished; });
    });
    return played_;
}

void PreviewPlayer::ForgetPlayed()
{
    const std::scoped_lock lock{mutex_};
    played_.clear();
}

// A looping preview reads up to the source's end and goes on from its start within the block; the
// real host's exact split is a guess.
void PreviewPlayer::PullBlock(reaper::PreviewRecord& record, PCM_source& source, int frames,
                              double* samples) const
{
    const double length = source.GetLength();
    int done = 0;
    while (done < frames) {
        int part = frames - done;
        if (record.loop && length > 0) {
            const auto toEnd = std::llround(length * sampleRate) -
                               std::llround(record.positionSeconds * sampleRate);
            // At least one frame is asked for, so the loop advances even from a position at or
            // past the end. With a source of 1 second at 48000 Hz and a position of 0.99, a block
            // of 512 frames is split into 480 and 32.
            part = static_cast<int>(std::clamp<long long>(toEnd, 1, part));
        }
        reaper::SampleBlock request{.startSeconds = record.positionSeconds,
                                    .sampleRate = sampleRate,
                                    .channels = channels,
                                    .frames = part,
                                    .samples =
                                        samples + static_cast<std::ptrdiff_t>(done) * channels};
        source.GetSamples(&request);
        if (request.framesWritten != part)
            BreakRule("a preview's source wrote another number of frames than asked");
        record.positionSeconds += part / sampleRate;
        // The position is a running sum of fractions and may land just short of the end; half a
        // frame of tolerance still wraps it.
        if (record.loop && length > 0 && record.positionSeconds >= length - 0.5 / sampleRate)
            record.positionSeconds = 0;
        done += part;
    }
}

void PreviewPlayer::Pull(reaper::PreviewRecord* record, Playback& playback)
{
    std::vector<double> block;
    std::int64_t pulled = 0;
    for (std::size_t turn = 0; pulled < framesToPull; ++turn) {
        // Block sizes are used in turn, and the last block is cut to fit: sizes 512 and 256 with
        // 1000 frames to pull give 512, 256 and 232.
        const int frames = static_cast<int>(
            std::min<std::int64_t>(blockSizes[turn % blockSizes.size()], framesToPull - pulled));
        block.assign(static_cast<std::size_t>(frames) * channels, 0.0);
        // Held for one block at a time, so the owner can change the source or the position between
        // blocks. With no source, the block stays silent but still counts as pulled.
        EnterCriticalSection(LockOf(record));
        if (PCM_source* source = record->source)
            PullBlock(*record, *source, frames, block.data());
        LeaveCriticalSection(LockOf(record));
        pulled += frames;
        // Taken only after the record's lock is released, so this thread never holds both.
        const std::scoped_lock lock{mutex_};
        played_.insert(played_.end(), block.begin(), block.end());
        if (playback.stopping)
            break;
    }
    std::unique_lock lock{mutex_};
    playback.finished = true;
    changed_.notify_all();
    // Returns at once if Stop came first. Until then the entry stays, so IsPlaying still answers
    // true for a preview that has pulled everything.
    changed_.wait(lock, [&] { return playback.stopping; });
}

namespace {

int PlayPreview(reaper::PreviewRecord* record)
{
    if (!record) {
        BreakRule("PlayPreview was given no record");
        return 0;
    }
    return Host::Current().Get<PreviewPlayer>().Play(record) ? 1 : 0;
}

int StopPreview(reaper::PreviewRecord* record)
{
    return Host::Current().Get<PreviewPlayer>().Stop(record) ? 1 : 0;
}

const ApiBindings kBindings{STANDIN_API(PlayPreview), STANDIN_API(StopPreview)};

} // namespace
} // namespace standin
