#include "model/files.h"
#include "model/project/playback.h"
#include "model/project/source.h"
#include "tests/support/dll_test.h"
#include "tests/support/live_reference.h"
#include "tests/support/paths.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>

// Each real set is imported and then compared, moment by moment, with what Live plays from it.

namespace standin {
namespace {

constexpr double kSameSeconds = 0.001;
constexpr double kSameSampleSeconds = 0.010;
constexpr double kSameSpeedShare = 0.001;
/// Where in each audio clip, as shares of its length, the sample is compared.
constexpr double kAudioPoints[] = {0.1, 0.3, 0.5, 0.7, 0.9};
constexpr std::size_t kMissesShown = 3;

/// The comparisons of one kind: how many were made and how many agreed, and what the first misses
/// were.
struct Tally {
    void Count(bool isRight, const std::function<std::string()>& describe)
    {
        ++total;
        right += isRight;
        if (!isRight && misses.size() < kMissesShown)
            misses.push_back(describe());
    }

    Tally& operator+=(const Tally& other)
    {
        right += other.right;
        total += other.total;
        return *this;
    }

    /// Empty where nothing was compared, which says nothing of how the project plays.
    [[nodiscard]] std::optional<double> Share() const
    {
        if (total == 0)
            return std::nullopt;
        return static_cast<double>(right) / total;
    }

    int right = 0;
    int total = 0;
    std::vector<std::string> misses;
};

struct Tallies {
    Tally places;
    Tally noteOns;
    Tally locators;
    Tally samples;
    Tally speeds;

    Tallies& operator+=(const Tallies& other);
};

/// What a set holds of the things that the comparisons look at, as Live reads it.
struct SetContents {
    bool clips = false;
    bool notes = false;
    bool audioClips = false;
    bool locators = false;
};

struct TallyKind {
    const char* name;
    Tally Tallies::*tally;
    /// A set that holds such things, and of which the comparison counted none, was not compared.
    bool SetContents::*isHeld;
};

constexpr TallyKind kTallyKinds[] = {
    {"clip places", &Tallies::places, &SetContents::clips},
    {"note-ons", &Tallies::noteOns, &SetContents::notes},
    {"locators", &Tallies::locators, &SetContents::locators},
    {"audio sample second", &Tallies::samples, &SetContents::audioClips},
    {"audio speed", &Tallies::speeds, &SetContents::audioClips},
};

Tallies& Tallies::operator+=(const Tallies& other)
{
    for (const TallyKind& kind : kTallyKinds)
        this->*kind.tally += other.*kind.tally;
    return *this;
}

SetContents ContentsOf(const LiveReference& live)
{
    SetContents contents{.locators = !live.locators.empty()};
    for (const LiveTrack& track : live.tracks) {
        for (const LiveClip& clip : track.clips) {
            if (clip.end <= clip.start)
                continue;
            contents.clips = true;
            contents.audioClips = contents.audioClips || !clip.isMidi;
            contents.notes = contents.notes || !live.NoteOns(clip).empty();
        }
    }
    return contents;
}

bool IsMidi(const Item& item)
{
    return item.ActiveTake() && item.ActiveTake()->Midi();
}

/// The host's tracks in the importer's order: Live's tracks, then its returns.
std::vector<const LiveTrack*> InHostOrder(const LiveReference& live)
{
    std::vector<const LiveTrack*> ordered;
    for (const bool returns : {false, true}) {
        for (const LiveTrack& track : live.tracks) {
            if (track.isReturn == returns)
                ordered.push_back(&track);
        }
    }
    return ordered;
}

/// The items that one clip became: the one at its start, and those that follow it without a gap
/// until its end.
std::optional<double> EndOfItemsAt(const Track& track, bool isMidi, double start, double end)
{
    const Item* first = nullptr;
    for (const auto& item : track.items) {
        if (IsMidi(*item) == isMidi && std::abs(item->position - start) <= kSameSeconds) {
            first = item.get();
            break;
        }
    }
    if (!first)
        return std::nullopt;
    double reached = first->End();
    for (const auto& item : track.items) {
        if (reached >= end - kSameSeconds)
            break;
        if (item.get() != first && IsMidi(*item) == isMidi &&
            std::abs(item->position - reached) <= kSameSeconds)
            reached = item->End();
    }
    return reached;
}

void ComparePlaces(const LiveReference& live, const LiveTrack& liveTrack, const Track& track,
                   Tally& tally)
{
    for (const LiveClip& clip : liveTrack.clips) {
        if (clip.end <= clip.start)
            continue;
        const double start = live.StartSeconds(clip);
        const double end = start + live.LengthSeconds(clip);
        const std::optional<double> reached = EndOfItemsAt(track, clip.isMidi, start, end);
        tally.Count(reached && std::abs(*reached - end) <= kSameSeconds, [&] {
            return fmt::format("\"{}\" on \"{}\" at {:.4f} to {:.4f} s: {}", clip.name, track.name,
                               start, end,
                               reached ? fmt::format("item ends at {:.4f} s", *reached)
                                       : std::string{"no item starts there"});
        });
    }
}

/// Every note that the item's take starts, in each pass of a looping source.
void AddHostNoteOns(const Item& item, std::vector<LiveNoteOn>& noteOns)
{
    const Take& take = *item.ActiveTake();
    const MidiSequence& midi = *take.Midi();
    for (const MidiNote& note : midi.notes) {
        for (int pass = 0;; ++pass) {
            const double seconds = take.TicksToTime(note.start + pass * midi.lengthTicks);
            if (seconds >= item.End() - 1e-9)
                break;
            if (seconds >= item.position - 1e-9)
                noteOns.push_back({seconds, note.pitch});
            if (!item.loopsSource || midi.lengthTicks <= 0)
                break;
        }
    }
}

void CompareNoteOns(const LiveReference& live, const LiveTrack& liveTrack, const Track& track,
                    Tally& tally)
{
    std::map<int, std::vector<double>> expected;
    for (const LiveClip& clip : liveTrack.clips) {
        for (const LiveNoteOn& noteOn : live.NoteOns(clip))
            expected[noteOn.pitch].push_back(noteOn.seconds);
    }
    std::vector<LiveNoteOn> played;
    for (const auto& item : track.items) {
        if (IsMidi(*item))
            AddHostNoteOns(*item, played);
    }
    std::map<int, std::vector<double>> heard;
    for (const LiveNoteOn& noteOn : played)
        heard[noteOn.pitch].push_back(noteOn.seconds);

    for (auto& [pitch, times] : expected) {
        std::vector<double>& host = heard[pitch];
        std::ranges::sort(times);
        std::ranges::sort(host);
        std::size_t next = 0;
        for (const double seconds : times) {
            while (next < host.size() && host[next] < seconds - kSameSeconds) {
                tally.Count(false, [&] {
                    return fmt::format("\"{}\" plays note {} at {:.4f} s, which Live does not",
                                       track.name, pitch, host[next]);
                });
                ++next;
            }
            const bool found = next < host.size() && host[next] <= seconds + kSameSeconds;
            tally.Count(found, [&] {
                return fmt::format("\"{}\" has no note {} at {:.4f} s", track.name, pitch, seconds);
            });
            next += found;
        }
        for (; next < host.size(); ++next) {
            tally.Count(false, [&] {
                return fmt::format("\"{}\" plays note {} at {:.4f} s, which Live does not",
                                   track.name, pitch, host[next]);
            });
        }
    }
}

const Item* AudioItemAt(const Track& track, double seconds)
{
    const Item* found = nullptr;
    for (const auto& item : track.items) {
        if (!IsMidi(*item) && item->position <= seconds && seconds < item->End())
            found = item.get();
    }
    return found;
}

void CompareAudio(const LiveReference& live, const LiveTrack& liveTrack, const Track& track,
                  Tallies& tallies)
{
    for (const LiveClip& clip : liveTrack.clips) {
        if (clip.isMidi || clip.end <= clip.start)
            continue;
        for (const double share : kAudioPoints) {
            const double seconds = live.StartSeconds(clip) + share * live.LengthSeconds(clip);
            const std::optional<LivePlayback> expected = live.PlaybackAt(clip, seconds);
            if (!expected)
                continue;
            const Item* item = AudioItemAt(track, seconds);
            const std::optional<TakePlayback> played =
                item ? PlaybackAt(*item, seconds) : std::nullopt;
            const auto describe = [&](std::string_view what) {
                return fmt::format(
                    "\"{}\" on \"{}\" at {:.4f} s: Live {}, the item {}", clip.name, track.name,
                    seconds, what,
                    played ? fmt::format("{:.4f} s at {:.5f}", played->sourceSeconds, played->speed)
                           : std::string{"nothing"});
            };
            tallies.samples.Count(
                played &&
                    SampleSecondsApart(played->sourceSeconds, expected->sampleSeconds,
                                       LiveReference::LoopSamples(clip)) <= kSameSampleSeconds,
                [&] { return describe(fmt::format("{:.4f} s", expected->sampleSeconds)); });
            tallies.speeds.Count(
                played && std::abs(played->speed / expected->speed - 1) <= kSameSpeedShare,
                [&] { return describe(fmt::format("speed {:.5f}", expected->speed)); });
        }
    }
}

void CompareLocators(const LiveReference& live, const Project& project, Tally& tally)
{
    for (const LiveLocator& locator : live.locators) {
        const double seconds = live.tempo.SecondsAt(locator.beat);
        const bool found = std::ranges::any_of(project.markers, [&](const Marker& marker) {
            return !marker.isRegion && marker.name == locator.name &&
                   std::abs(marker.position - seconds) <= kSameSeconds;
        });
        tally.Count(found, [&] {
            return fmt::format("locator \"{}\" at beat {} belongs at {:.4f} s", locator.name,
                               locator.beat, seconds);
        });
    }
}

Tallies Compare(const LiveReference& live, const Project& project)
{
    Tallies tallies;
    const std::vector<const LiveTrack*> liveTracks = InHostOrder(live);
    const auto& tracks = project.Tracks();
    for (std::size_t i = 0; i < liveTracks.size(); ++i) {
        const LiveTrack& liveTrack = *liveTracks[i];
        const Track* track = i < tracks.size() ? tracks[i].get() : nullptr;
        const bool hasClips = !liveTrack.clips.empty();
        if (!track || track->name != liveTrack.name) {
            if (hasClips)
                tallies.places.Count(false, [&] {
                    return fmt::format("no host track {} for \"{}\"", i + 1, liveTrack.name);
                });
            continue;
        }
        ComparePlaces(live, liveTrack, *track, tallies.places);
        CompareNoteOns(live, liveTrack, *track, tallies.noteOns);
        CompareAudio(live, liveTrack, *track, tallies);
    }
    CompareLocators(live, project, tallies.locators);
    return tallies;
}

void PrintSummary(std::string_view set, const Tallies& tallies)
{
    std::string line = fmt::format("{}:", set);
    for (const TallyKind& kind : kTallyKinds) {
        const Tally& tally = tallies.*kind.tally;
        line += fmt::format(" {} {}/{};", kind.name, tally.right, tally.total);
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    for (const TallyKind& kind : kTallyKinds) {
        for (const std::string& miss : (tallies.*kind.tally).misses)
            std::fprintf(stderr, "    %s: %s\n", kind.name, miss.c_str());
    }
}

void ExpectEachKindThatTheSetHoldsCompared(const LiveReference& live, const Tallies& tallies)
{
    const SetContents contents = ContentsOf(live);
    for (const TallyKind& kind : kTallyKinds) {
        const bool isCompared = !(contents.*kind.isHeld) || (tallies.*kind.tally).total > 0;
        EXPECT_TRUE(isCompared) << "the set has " << kind.name << " to compare, and none was";
    }
}

/// A WAV file's header alone, which tells of that many frames of 16-bit mono sound.
std::string Silence(std::uint32_t rate, std::uint32_t frames)
{
    const std::uint32_t bytes = frames * 2;
    std::string header;
    const auto add = [&](std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i)
            header += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    header += "RIFF";
    add(36 + bytes, 4);
    header += "WAVEfmt ";
    add(16, 4);
    add(1, 2);
    add(1, 2);
    add(rate, 4);
    add(rate * 2, 4);
    add(2, 2);
    add(16, 2);
    header += "data";
    add(bytes, 4);
    return header;
}

std::string LongSilence()
{
    constexpr std::uint32_t kRate = 8000;
    return Silence(kRate, 10 * 3600 * kRate);
}

/// A tally that counted nothing measured nothing, and fails rather than reads as all right.
void ExpectNearlyAllRight(const char* kind, const Tally& tally)
{
    const std::optional<double> share = tally.Share();
    if (share)
        std::fprintf(stderr, "%s: %d of %d, %.2f %%\n", kind, tally.right, tally.total,
                     100 * *share);
    else
        std::fprintf(stderr, "%s: nothing compared\n", kind);
    EXPECT_TRUE(share) << "no " << kind << " compared";
    EXPECT_GE(share.value_or(0), 0.99) << kind;
}

class RealSetPlayback : public DllTest {
protected:
    // The sets come without their samples, and the importer gives a clip whose sample it cannot
    // find the file that it names by a relative path instead. Here that is a long one, so that
    // every clip's take has a source to play.
    void SetUp() override
    {
        DllTest::SetUp();
        const std::filesystem::path stand = WriteResourceFile("Empty.wav", LongSilence());
        previousFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(stand.parent_path());
    }

    void TearDown() override
    {
        std::filesystem::current_path(previousFolder_);
        DllTest::TearDown();
    }

    /// Opens, for each real set, the file that `prepare` makes of it, and compares what the
    /// project plays with what Live plays, set by set and over all of them; `inspect` may look
    /// further at each project. False when this machine has no real sets.
    template <typename Prepare, typename Inspect>
    bool CompareEachSet(Prepare prepare, Inspect inspect)
    {
        const std::vector<std::filesystem::path> sets = ReferenceFiles("corpus/als", ".als");
        if (sets.empty())
            return false;
        StartExtension();

        Tallies all;
        for (const std::filesystem::path& set : sets) {
            const std::string name = set.filename().string();
            SCOPED_TRACE(name);
            const std::optional<LiveReference> live = LiveReference::Read(set);
            EXPECT_TRUE(live);
            // Live 8's sets are refused; any later one that does not open is a miss, not a gap.
            if (!live || live->majorVersion < 9)
                continue;
            const auto opened = Open(prepare(set, *live));
            EXPECT_EQ(opened, OpenResult::Opened);
            if (opened != OpenResult::Opened)
                continue;
            Tick();
            const Tallies tallies = Compare(*live, project());
            PrintSummary(name, tallies);
            ExpectEachKindThatTheSetHoldsCompared(*live, tallies);
            inspect(*live, project());
            all += tallies;
        }
        for (const TallyKind& kind : kTallyKinds)
            ExpectNearlyAllRight(kind.name, all.*kind.tally);
        return true;
    }

private:
    std::filesystem::path previousFolder_;
};

TEST_F(RealSetPlayback, ClipsNotesLocatorsAndSamplesSoundWhereLivePlaysThem)
{
    const bool hasSets =
        CompareEachSet([](const std::filesystem::path& set, const LiveReference&) { return set; },
                       [](const LiveReference&, const Project&) {});
    if (!hasSets)
        GTEST_SKIP() << "no real sets on this machine";
}

/// The file that the item's take plays, inside the section that it may be.
std::string PlayedFile(const Item& item)
{
    const Source* source = item.ActiveTake() ? item.ActiveTake()->source.get() : nullptr;
    while (source && source->file.empty() && source->inner)
        source = source->inner.get();
    return source ? source->file : "";
}

/// A copy of a real set, and beside it each sample that it places beside itself.
struct PlacedSet {
    std::filesystem::path set;
    /// By the sample's path relative to the set, as the set writes it.
    std::map<std::string, std::filesystem::path> samples;
};

/// Every clip whose sample is placed beside the set plays that file.
void CompareSampleFiles(const LiveReference& live, const PlacedSet& placed, const Project& project,
                        Tally& tally)
{
    const std::vector<const LiveTrack*> liveTracks = InHostOrder(live);
    const auto& tracks = project.Tracks();
    for (std::size_t i = 0; i < liveTracks.size(); ++i) {
        const Track* track = i < tracks.size() ? tracks[i].get() : nullptr;
        for (const LiveClip& clip : liveTracks[i]->clips) {
            const auto sample = placed.samples.find(clip.sampleBesideSet);
            if (clip.isMidi || clip.end <= clip.start || sample == placed.samples.end())
                continue;
            const double start = live.StartSeconds(clip);
            const Item* item = track ? AudioItemAt(*track, start + kSameSeconds) : nullptr;
            const std::string played = item ? PlayedFile(*item) : "";
            std::error_code failed;
            tally.Count(std::filesystem::equivalent(PathFromUtf8(played), sample->second, failed),
                        [&] {
                            return fmt::format("\"{}\" at {:.4f} s plays \"{}\", not \"{}\"",
                                               clip.name, start, played, clip.sampleBesideSet);
                        });
        }
    }
}

class PlacedSamplePlayback : public RealSetPlayback {
protected:
    /// Copies the set into a folder of its own, deep enough that every sample that it places
    /// by steps up from its folder still lands inside, and writes each such sample there as a
    /// silence of the length that the set gives it.
    PlacedSet Place(const std::filesystem::path& set, const LiveReference& live)
    {
        std::size_t stepsUp = 0;
        for (const LiveTrack& track : live.tracks) {
            for (const LiveClip& clip : track.clips) {
                const std::filesystem::path relative = PathFromUtf8(clip.sampleBesideSet);
                stepsUp = std::max<std::size_t>(stepsUp, std::ranges::count(relative, ".."));
            }
        }
        std::filesystem::path folder = std::filesystem::path{"placed"} / set.stem();
        for (std::size_t i = 0; i < stepsUp; ++i)
            folder /= "up";
        folder /= "Set Project";

        PlacedSet placed{.set = WriteResourceFile(Utf8FromPath(folder / set.filename()),
                                                  ReadWholeFile(set).value_or(""))};
        for (const LiveTrack& track : live.tracks) {
            for (const LiveClip& clip : track.clips) {
                // A rooted path is no relative one, and would be written outside the folder.
                const std::filesystem::path steps = PathFromUtf8(clip.sampleBesideSet);
                if (steps.empty() || steps.has_root_path() || clip.sampleRate <= 0 ||
                    placed.samples.contains(clip.sampleBesideSet))
                    continue;
                const std::string wave =
                    Silence(static_cast<std::uint32_t>(clip.sampleRate),
                            static_cast<std::uint32_t>(std::clamp(clip.sampleFrames, 1.0, 1e9)));
                placed.samples[clip.sampleBesideSet] =
                    WriteResourceFile(Utf8FromPath((folder / steps).lexically_normal()), wave);
            }
        }
        return placed;
    }
};

TEST_F(PlacedSamplePlayback, ClipsPlayTheSamplesLyingWhereLiveFindsThemAsLivePlaysThem)
{
    PlacedSet placed;
    Tally sampleFiles;
    const bool hasSets = CompareEachSet(
        [&](const std::filesystem::path& set, const LiveReference& live) {
            placed = Place(set, live);
            return placed.set;
        },
        [&](const LiveReference& live, const Project& project) {
            Tally files;
            CompareSampleFiles(live, placed, project, files);
            std::fprintf(stderr, "    sample files %d/%d\n", files.right, files.total);
            for (const std::string& miss : files.misses)
                std::fprintf(stderr, "    sample file: %s\n", miss.c_str());
            sampleFiles += files;
        });
    if (!hasSets)
        GTEST_SKIP() << "no real sets on this machine";
    ExpectNearlyAllRight("sample files", sampleFiles);
}

} // namespace
} // namespace standin
