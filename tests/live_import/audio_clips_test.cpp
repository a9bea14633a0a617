/*
 * Writes Live sets as text with silent samples beside them, opens them through the extension and
 * asks the resulting items which second of the sample they play, and how fast. ClipText and
 * ImportClipTexts build and open a set with one track for each clip, so track numbers follow the
 * order of the clips. ExpectHeard compares single beats with figures worked out by hand, while
 * StrayFromLive compares thousands of moments with LiveReference, a separate model of Live's
 * playback. The last fixture does the same with real sets where the machine has them.
 */
#include "model/files.h"
#include "model/project/playback.h"
#include "model/project/source.h"
#include "tests/live_import/set_texts.h"
#include "tests/support/audio_files.h"
#include "tests/support/dll_test.h"
#include "tests/support/live_reference.h"
#include "tests/support/paths.h"

#include <cmath>

// What the takes of an imported set play, second by second, against what Live plays of its clips.

namespace standin {
namespace {

/// What Live plays at a beat of the song.
struct Heard {
    double beat;
    double sampleSeconds;
    // Seconds of the sample played in one second of the song, so 1 is the sample's own speed. A
    // beat that lasts 0.5 s and covers 0.25 s of the sample has speed 0.5.
    double speed;
};

std::string WarpText(const std::vector<LiveWarpMarker>& warp)
{
    std::string markers;
    for (const auto& [beat, seconds] : warp)
        markers += fmt::format(R"(<WarpMarker BeatTime="{}" SecTime="{}"/>)", beat, seconds);
    return "<WarpMarkers>" + markers + "</WarpMarkers>";
}

// Some tests edit this text afterwards: they look for the IsWarped element as written here, with
// the flag as "true", and for the closing tags of SampleRef and AudioClip. Changing the layout
// means changing those searches too.
std::string ClipText(const LiveClip& clip, const std::string& sample)
{
    return fmt::format(R"(<AudioClip><Name Value="Clip"/><CurrentStart Value="{}"/>
<CurrentEnd Value="{}"/>{}<IsWarped Value="{}"/><WarpMode Value="{}"/>
<SampleRef><FileRef><Path Value="{}"/></FileRef></SampleRef>{}</AudioClip>)",
                       clip.start, clip.end,
                       LoopText(clip.loopStart, clip.loopEnd, clip.loops, clip.startRelative),
                       clip.isWarped, clip.warpMode, sample, WarpText(clip.warpMarkers));
}

class AudioClips : public DllTest {
protected:
    void SetUp() override
    {
        ReadyBrowserPanelDocking();
        StartExtension();
    }

    /// Writes a silent sample of that length into the set's folder, and returns its path.
    std::string Sample(std::string_view name, double seconds)
    {
        // The low rate keeps the files small: 16 seconds are 1600 frames. It also makes one frame
        // last 10 ms, which the test of a loop shorter than a frame counts on.
        constexpr int kFramesPerSecond = 100;
        const std::filesystem::path file =
            WriteResourceFile(fmt::format("Set/Samples/{}", name), "");
        // Rounding matters because a length such as 31.22 has no exact binary form, and its
        // product with 100 could otherwise be cut to a frame less.
        WriteWavFile(Utf8FromPath(file), 1, kFramesPerSecond,
                     static_cast<int>(std::lround(seconds * kFramesPerSecond)),
                     [](int, int) { return 0.0; });
        return Utf8FromPath(file);
    }

    /// Imports one track for each clip, all on one sample of that length.
    void ImportClips(const std::vector<LiveClip>& clips, const std::string& tempo,
                     double sampleSeconds = 16)
    {
        const std::string sample = Sample("loop.wav", sampleSeconds);
        std::vector<std::string> texts;
        for (const LiveClip& clip : clips)
            texts.push_back(ClipText(clip, sample));
        ImportClipTexts(texts, tempo);
    }

    /// Imports one track for each clip's text, and returns the set.
    std::filesystem::path ImportClipTexts(const std::vector<std::string>& clips,
                                          const std::string& tempo)
    {
        std::string tracks;
        for (std::size_t i = 0; i < clips.size(); ++i) {
            // Ids count from 1 and names from 0, so the track named "0" is the project's track 0
            // and holds the first clip.
            tracks += TrackText("AudioTrack", static_cast<int>(i + 1), fmt::format("{}", i), -1,
                                SequencerText(clips[i], ""));
        }
        const std::filesystem::path set =
            WriteResourceFile("Set/Set.als", LiveSetText(12, tracks, tempo));
        // Googletest's ASSERT macros cannot be used in a function that returns a value. A failed
        // import is therefore recorded here, but the caller goes on, possibly with fewer tracks
        // than it expects.
        EXPECT_EQ(Open(set), OpenResult::Opened);
        EXPECT_EQ(project().TrackCount(), static_cast<int>(clips.size()));
        return set;
    }

    /// What the track plays at the beat, of whichever item is there.
    std::optional<TakePlayback> PlayingAt(int track, double beat)
    {
        const double seconds = project().tempo.QuartersToTime(beat);
        // A failed import can leave fewer tracks; the beat then counts as silent instead of
        // reading past the end.
        if (track >= project().TrackCount())
            return std::nullopt;
        // The first item that plays at this moment wins, so where items overlap only the earlier
        // one in the list is heard.
        for (const auto& item : project().Tracks()[track]->items) {
            if (const auto playback = PlaybackAt(*item, seconds))
                return playback;
        }
        return std::nullopt;
    }

    // The sample position may be off by a millisecond and the speed by a thousandth of the
    // expected speed, which must therefore not be zero. The first silent beat ends the helper, but
    // not the test that called it.
    void ExpectHeard(int track, const std::vector<Heard>& heard)
    {
        for (const auto& [beat, sampleSeconds, speed] : heard) {
            SCOPED_TRACE(fmt::format("track {} at beat {}", track, beat));
            const auto playback = PlayingAt(track, beat);
            ASSERT_TRUE(playback.has_value());
            EXPECT_NEAR(playback->sourceSeconds, sampleSeconds, 0.001);
            EXPECT_NEAR(playback->speed / speed, 1, 0.001) << playback->speed;
        }
    }

    // A missing item makes at() throw, which fails the test. The track and the item's active take
    // are not checked, so they must exist.
    const Take& TakeOf(int track, int item = 0)
    {
        return *project().Tracks()[track]->items.at(item)->ActiveTake();
    }

    // The two worst values are kept apart and may come from different moments. speedShare is
    // relative: 0.002 means a speed 0.2 % from Live's.
    struct Strayed {
        double sampleSeconds = 0;
        double speedShare = 0;
    };

    /// How far, at the worst of many moments, the track plays from what Live plays of the clip.
    Strayed StrayFromLive(int track, const LiveClip& clip, const LiveTempo& tempo)
    {
        constexpr int kMoments = 2000;
        const LiveReference live{.tempo = tempo};
        const std::optional<LiveLoopSamples> loop = LiveReference::LoopSamples(clip);
        Strayed worst;
        for (int moment = 0; moment < kMoments; ++moment) {
            // Takes the middle of each of 2000 equal slices of the clip. For a clip of 8 seconds
            // these are 4 ms long and the first moment is at 2 ms, so no moment falls on the
            // clip's own edges, where rounding could decide whether it plays.
            const double seconds =
                live.StartSeconds(clip) + live.LengthSeconds(clip) * (moment + 0.5) / kMoments;
            const std::optional<LivePlayback> expected = live.PlaybackAt(clip, seconds);
            // Live plays nothing before the song's start.
            if (!expected || seconds < 0)
                continue;
            std::optional<TakePlayback> played;
            for (const auto& item : project().Tracks()[track]->items) {
                if (!played)
                    played = PlaybackAt(*item, seconds);
            }
            // A hole in the track counts as infinitely far off, so that any limit the caller sets
            // is exceeded.
            if (!played)
                return {INFINITY, INFINITY};
            const double apart =
                SampleSecondsApart(played->sourceSeconds, expected->sampleSeconds, loop);
            // Takes the maximum and no average, so a single bad moment among the 2000 is enough to
            // fail.
            worst.sampleSeconds = std::max(worst.sampleSeconds, apart);
            worst.speedShare =
                std::max(worst.speedShare, std::abs(played->speed / expected->speed - 1));
        }
        return worst;
    }
};

TEST_F(AudioClips, PlayTheSampleSecondOfEachBeatAtTheSpeedOfTheWarp)
{
    // The last two markers of each list lie 1/32 beat apart and set the slope for all beats after
    // them: 0.0078125 / 0.03125 is 0.25 s a beat for the steady list, and 0.015625 / 0.03125 is
    // 0.5 s for the bending one.
    const std::vector<LiveWarpMarker> steady{{0, 0}, {4, 1}, {8, 2}, {8.03125, 2.0078125}};
    const std::vector<LiveWarpMarker> bending{{0, 0}, {4, 1}, {8, 3}, {8.03125, 3.015625}};
    ImportClips({{.start = 8, .end = 16, .loopStart = 2, .loopEnd = 10, .warpMarkers = steady},
                 {.start = 0, .end = 12, .loopStart = 2, .loopEnd = 14, .warpMarkers = bending},
                 {.start = 4,
                  .end = 8,
                  .loopStart = 1.5,
                  .loopEnd = 3.5,
                  .isWarped = false,
                  .warpMarkers = bending}},
                SteadyTempo(120));

    // At 120 bpm a beat lasts 0.5 s: the steady clip plays a quarter of a second in each.
    ExpectHeard(0, {{8, 0.5, 0.5}, {12.5, 1.625, 0.5}, {15.9, 2.475, 0.5}});
    // A warp of one constant slope needs nothing but a play rate. Stretch markers here would mean
    // that the importer failed to see that the clip is steady.
    EXPECT_DOUBLE_EQ(TakeOf(0).playrate, 0.5);
    EXPECT_TRUE(TakeOf(0).stretchMarkers.empty());

    // The clip starts at its own beat 2. Song beat 5 is clip beat 7, three beats past the marker
    // at 4: 1 + 3 * 0.5 = 2.5 s. Song beat 11 is clip beat 13, beyond the last marker, where the
    // slope goes on: 3 + 5 * 0.5 = 5.5 s.
    ExpectHeard(1, {{0, 0.5, 0.5}, {5, 2.5, 1}, {11, 5.5, 1}});
    const Take& bent = TakeOf(1);
    ASSERT_FALSE(bent.stretchMarkers.empty());
    // The first marker has to sit at the very start of the take and agree with its start offset,
    // so that the two do not name different places in the sample.
    EXPECT_EQ(bent.stretchMarkers.front().position, 0);
    EXPECT_DOUBLE_EQ(bent.stretchMarkers.front().sourcePosition, bent.startOffset);

    // Without warp the loop bounds are seconds of the sample and the markers do not count: beat
    // 7.9 is 1.95 s into the clip, so it plays 1.5 + 1.95 = 3.45 s.
    ExpectHeard(2, {{4, 1.5, 1}, {5, 2, 1}, {7.9, 3.45, 1}});
}

TEST_F(AudioClips, PlayAClipThatDoesNotSayWhetherItIsWarpedAsUnwarped)
{
    const LiveClip clip{.start = 4,
                        .end = 12,
                        .loopStart = 1,
                        .loopEnd = 9,
                        .warpMarkers = {{0, 0}, {4, 1}, {8, 3}}};
    std::string text = ClipText(clip, Sample("loop.wav", 16));
    const std::string warped = R"(<IsWarped Value="true"/>)";
    // If the element were not found, erase would throw, so the test cannot pass by accident with
    // the flag still in the text.
    text.erase(text.find(warped), warped.size());
    const std::filesystem::path set = ImportClipTexts({text}, SteadyTempo(120));
    // Reading the set back makes sense only if nothing fatal happened during the import.
    if (HasFatalFailure())
        return;

    // The expected values come from the same file that was imported, so the reference also has to
    // cope with the flag that is not there.
    const std::optional<LiveReference> live = LiveReference::Read(set);
    ASSERT_TRUE(live);
    const LiveClip& read = live->tracks.at(0).clips.at(0);
    EXPECT_FALSE(read.isWarped);
    // Unwarped, the clip plays its sample in seconds from its loop's start, whatever its markers.
    for (const double beat : {4.5, 6.0, 9.0, 11.5}) {
        SCOPED_TRACE(beat);
        const std::optional<LivePlayback> expected =
            live->PlaybackAt(read, project().tempo.QuartersToTime(beat));
        ASSERT_TRUE(expected);
        // Beat 9 tells the two readings apart: in seconds from the loop's start it plays 1 + 5 / 2
        // = 3.5 s, whereas the markers would put clip beat 6 at 2 s.
        EXPECT_NEAR(expected->sampleSeconds, 1 + (beat - 4) / 2, 0.001);
        ExpectHeard(0, {{beat, expected->sampleSeconds, expected->speed}});
    }
}

TEST_F(AudioClips, FollowTheClipsBeatsWhereTheTempoChangesInsideThem)
{
    const LiveClip clip{
        .start = 0, .end = 8, .loopStart = 0, .loopEnd = 8, .warpMarkers = {{0, 0}, {4, 2}}};
    // Two events at the same beat make a step, here from 120 to 60 bpm at beat 4; events at
    // different beats make a ramp between them.
    const struct {
        std::string_view name;
        std::string events;
    } tempos[] = {
        {"step", R"(<FloatEvent Time="-63072000" Value="120"/><FloatEvent Time="4" Value="120"/>
<FloatEvent Time="4" Value="60"/>)"},
        {"ramp", R"(<FloatEvent Time="-63072000" Value="120"/><FloatEvent Time="0" Value="120"/>
<FloatEvent Time="8" Value="180"/>)"},
    };
    for (const auto& [name, events] : tempos) {
        SCOPED_TRACE(name);
        ImportClips({clip}, MainTrackText(events, kFourFour));
        const TempoMap& tempo = project().tempo;
        // The beats lie close to the step at 4 on both sides but not on it, since the speed there
        // could be either one.
        for (const double beat : {0.5, 2.0, 3.9, 4.1, 5.5, 7.9}) {
            const double seconds = tempo.QuartersToTime(beat);
            // The warp gives each beat half a second of the sample, so beat 5.5 plays 2.75 s under
            // either tempo. Only the speed follows the tempo: 60 bpm plays the sample at 60 / 120
            // = 0.5.
            ExpectHeard(0, {{beat, beat / 2, tempo.BpmAt(seconds) / 120}});
        }
    }
}

TEST_F(AudioClips, PlayAsLiveDoesUnderTempoThatBendsAndBendsBack)
{
    // A loop this long over ramps this many bends more often than a take's markers can follow at
    // Live's speed, and keeps to Live's sample seconds.
    constexpr double kThinnedSpeedShare = 0.002;
    const struct {
        const char* name;
        std::vector<LiveTempo::Point> tempo;
        LiveClip clip;
        // How long a sample to write. In each case it is one second longer than what the clip
        // reads, so the end of the file never gets in the way: 16 beats that map to 8 s get 9 s.
        double sampleSeconds;
        // The limit for speedShare. The limit for the sample position is the same millisecond in
        // all cases.
        double mostSpeedShare;
    } cases[] = {
        {"up and back down",
         {{0, 120}, {8, 140}, {16, 120}},
         {.start = 0, .end = 16, .loopEnd = 16, .warpMarkers = {{0, 0}, {16, 8}}},
         9,
         0.001},
        {"swings of a third",
         Swings(60, 180, 8, 64),
         {.start = 0, .end = 64, .loopEnd = 64, .warpMarkers = {{0, 0}, {64, 16}}},
         17,
         0.001},
        {"a loop of 32 beats",
         Swings(120, 150, 8, 256),
         {.start = 0, .end = 256, .loopEnd = 32, .loops = true, .warpMarkers = {{0, 0}, {32, 8}}},
         9,
         0.001},
        {"a loop of 400 beats",
         Swings(120, 150, 8, 1000),
         {.start = 0,
          .end = 1000,
          .loopEnd = 400,
          .loops = true,
          .warpMarkers = {{0, 0}, {400, 16}}},
         17,
         kThinnedSpeedShare},
    };
    for (const auto& [name, tempo, clip, sampleSeconds, mostSpeedShare] : cases) {
        SCOPED_TRACE(name);
        ImportClips({clip}, TempoThrough(tempo), sampleSeconds);
        // The reference gets the very points that the set was written from, not the tempo map that
        // the import produced, so an error in the imported tempo shows up as well.
        const Strayed strayed = StrayFromLive(0, clip, LiveTempo{tempo});
        // Printed even when the test passes, to show how near a case comes to its limits and how
        // many markers it spends.
        std::fprintf(stderr, "%s: %zu stretch markers, %.3f ms and %.4f %% from Live\n", name,
                     TakeOf(0).stretchMarkers.size(), strayed.sampleSeconds * 1000,
                     strayed.speedShare * 100);
        EXPECT_LE(strayed.sampleSeconds, 0.001);
        EXPECT_LE(strayed.speedShare, mostSpeedShare);
    }
}

TEST_F(AudioClips, SpendTheMostMarkersATakeMayHaveWhereItBendsMost)
{
    // 200 beats with a warp marker every hundredth of a beat: those of the last 40 beats lie 4 ms
    // off the line, the rest a fifth of a millisecond. Together they bend too often to follow.
    LiveClip clip{.start = 0, .end = 200, .loopEnd = 200};
    for (int i = 0; i <= 20'000; ++i) {
        // Even markers lie on the line and odd ones off it. Neighbours are 5 ms apart on the line,
        // so even an offset of 4 ms leaves steps of 9 ms and 1 ms, and the warp still only moves
        // forward.
        const double off = i % 2 == 0 ? 0.0 : i > 16'000 ? 0.004 : 0.0002;
        clip.warpMarkers.push_back({i / 100.0, i / 200.0 + off});
    }
    ImportClips({clip}, SteadyTempo(120), 101);
    const Strayed strayed = StrayFromLive(0, clip, LiveTempo{{{0, 120}}});
    std::fprintf(stderr, "%zu stretch markers, %.3f ms from Live\n",
                 TakeOf(0).stretchMarkers.size(), strayed.sampleSeconds * 1000);
    // There are 20,001 warp markers and room for 8192. The small bends, a fifth of a millisecond,
    // can be left out within the limit of one millisecond; the 4000 markers of the last 40 beats
    // cannot, so that is where the take's markers have to go.
    EXPECT_LE(TakeOf(0).stretchMarkers.size(), 8192U);
    EXPECT_LE(strayed.sampleSeconds, 0.001);
}

TEST_F(AudioClips, RepeatTheirLoopAsAPartOfTheSample)
{
    const std::vector<LiveWarpMarker> halfSecondBeats{{0, 0}, {32, 16}, {32.03125, 16.015625}};
    // The third clip starts two beats before its loop of 4 to 8. Song beat 7 is clip beat 9, one
    // past the loop's end, so it wraps to 5 and plays 2.5 s. The fourth starts at 1 + 0.5 s; beat
    // 4 comes two seconds later, at 3.5 s, and wraps by the loop's two seconds to 1.5 s.
    ImportClips({{.start = 0,
                  .end = 64,
                  .loopStart = 0,
                  .loopEnd = 4,
                  .loops = true,
                  .warpMarkers = halfSecondBeats},
                 {.start = 0,
                  .end = 16,
                  .loopStart = 2,
                  .loopEnd = 6,
                  .startRelative = 1,
                  .loops = true,
                  .warpMarkers = {{0, 0}, {4, 1}, {8, 3}}},
                 {.start = 0,
                  .end = 12,
                  .loopStart = 4,
                  .loopEnd = 8,
                  .startRelative = -2,
                  .loops = true,
                  .warpMarkers = halfSecondBeats},
                 {.start = 0,
                  .end = 8,
                  .loopStart = 1,
                  .loopEnd = 3,
                  .startRelative = 0.5,
                  .loops = true,
                  .isWarped = false}},
                SteadyTempo(120));

    // The loop of four beats holds two seconds. Beat 17 is one beat into its fifth pass and plays
    // 0.5 s; beat 62.5 is 2.5 beats into the last one and plays 1.25 s.
    ExpectHeard(0, {{0.5, 0.25, 1}, {17, 0.5, 1}, {62.5, 1.25, 1}});
    const Item& looped = *project().Tracks()[0]->items.at(0);
    EXPECT_TRUE(looped.loopsSource);
    // The repeat comes from a section laid around the WAVE source: the item loops its source, and
    // the section limits that source to the two seconds of the loop.
    const Source& section = *looped.ActiveTake()->source;
    ASSERT_TRUE(section.section.has_value());
    EXPECT_EQ(section.section->startPosition, 0);
    EXPECT_DOUBLE_EQ(section.section->length, 2);
    ASSERT_NE(section.inner, nullptr);
    EXPECT_EQ(section.inner->type, "WAVE");

    // From beat 3 to 6 of the clip, then from 2 to 6 again and again; its beats up to 4 last a
    // quarter of a second of the sample, and those after it half a second.
    ExpectHeard(1, {{0, 0.75, 0.5}, {2, 1.5, 1}, {4, 0.75, 0.5}, {14, 1.5, 1}});

    // A start before the loop plays up to the loop once.
    ExpectHeard(2, {{1, 1.5, 1}, {7, 2.5, 1}, {11, 2.5, 1}});

    // An unwarped loop counts in seconds: from 1.5 s to 3 s of the sample, then from 1 s on.
    ExpectHeard(3, {{1, 2, 1}, {4, 1.5, 1}, {7.5, 1.25, 1}});
}

TEST_F(AudioClips, LetThePitchFollowTheSpeedInRePitchOnly)
{
    constexpr int kRePitch = 3;
    constexpr int kComplex = 4;
    // Both clips stretch one second of the sample over four beats, which last two seconds, so both
    // play at half speed. With the pitch not preserved that sounds an octave lower; the mode is
    // the only difference between them.
    ImportClips({{.start = 0,
                  .end = 4,
                  .loopEnd = 4,
                  .warpMarkers = {{0, 0}, {4, 1}},
                  .warpMode = kRePitch},
                 {.start = 0,
                  .end = 4,
                  .loopEnd = 4,
                  .warpMarkers = {{0, 0}, {4, 1}},
                  .warpMode = kComplex}},
                SteadyTempo(120));
    EXPECT_FALSE(TakeOf(0).preservePitch);
    EXPECT_TRUE(TakeOf(1).preservePitch);
}

TEST_F(AudioClips, KeepATinyLoopOverALongClipToABoundedTake)
{
    constexpr double kClipBeats = 100000;
    // The loop would run 100000 / 0.001, or a hundred million, times. The marker in its middle
    // bends every pass, from 0.2 to 1.8 seconds a beat, so a take with markers for each pass would
    // be impossibly large.
    const LiveClip clip{.start = 0,
                        .end = kClipBeats,
                        .loopStart = 0,
                        .loopEnd = 0.001,
                        .loops = true,
                        .warpMarkers = {{0, 0}, {0.0005, 0.0001}, {0.001, 0.001}}};
    // Under a ramp the take is cut finer wherever the tempo bends, on top of every pass.
    const struct {
        std::string_view name;
        std::string tempo;
    } tempos[] = {
        {"steady", SteadyTempo(120)},
        {"ramp", MainTrackText(fmt::format(R"(<FloatEvent Time="-63072000" Value="120"/>
<FloatEvent Time="0" Value="120"/><FloatEvent Time="{}" Value="180"/>)",
                                           kClipBeats),
                               kFourFour)},
    };
    for (const auto& [name, tempo] : tempos) {
        SCOPED_TRACE(name);
        ImportClips({clip}, tempo);
        const Take& take = TakeOf(0);
        // The bound must not be kept by giving up the warp altogether, nor, as the check of the
        // end shows, by cutting the item short.
        EXPECT_GT(take.stretchMarkers.size(), 1U);
        EXPECT_LE(take.stretchMarkers.size(), 8192U);
        EXPECT_NEAR(take.item->End(), project().tempo.QuartersToTime(kClipBeats), 1e-6);
    }
}

TEST_F(AudioClips, PlayAWarpTooSteepToCountFromTheSamplesStart)
{
    // The slope, 1e15 / 1e-300, is beyond the largest double and becomes infinite. The clip is
    // expected to play at the sample's own speed instead, so beat 1, half a second in, plays 0.5
    // s.
    ImportClips({{.start = 0, .end = 4, .loopEnd = 4, .warpMarkers = {{0, 0}, {1e-300, 1e15}}}},
                SteadyTempo(120));
    ExpectHeard(0, {{1, 0.5, 1}});
}

TEST_F(AudioClips, GiveTheProjectOnlyFiniteNumbersWhateverTheirWarp)
{
    // The second marker lies so close to the first that the slope between them is no number.
    const std::vector<LiveWarpMarker> overflowing{{0, 0}, {5e-324, 1e12}, {4, 2}};
    // In the third clip the markers at beats 3 and 4 do not move forward in the sample and drop
    // out. Those left, at 0, 2 and 6, all lie on one line of half a second a beat, so beat 3.5
    // plays 1.75 s at speed 1.
    ImportClips({{.start = 0,
                  .end = 16,
                  .loopStart = 0,
                  .loopEnd = 4,
                  .loops = true,
                  .warpMarkers = overflowing},
                 {.start = 0, .end = 4, .loopEnd = 4, .warpMarkers = overflowing},
                 // Holding the sample still, then playing it backwards.
                 {.start = 0,
                  .end = 6,
                  .loopEnd = 6,
                  .warpMarkers = {{0, 0}, {2, 1}, {3, 1}, {4, 0.5}, {6, 3}}}},
                SteadyTempo(120));

    for (const Item* item : project().Items()) {
        const Take& take = *item->ActiveTake();
        // Infinities and NaN both fail this check, and one of them in any field would carry over
        // into whatever the host computes from it.
        for (const double number : {item->position, item->length, item->fadeInLength,
                                    item->fadeOutLength, take.startOffset, take.playrate})
            EXPECT_TRUE(std::isfinite(number)) << number;
        for (std::size_t i = 0; i < take.stretchMarkers.size(); ++i) {
            const StretchMarker& marker = take.stretchMarkers[i];
            EXPECT_TRUE(std::isfinite(marker.position));
            EXPECT_TRUE(std::isfinite(marker.sourcePosition));
            if (i > 0) {
                // Strictly greater: two markers on the same sample position would hold the sample
                // still between them.
                EXPECT_GT(marker.sourcePosition, take.stretchMarkers[i - 1].sourcePosition);
            }
        }
    }
    // Live's markers only go forward: those that do not are passed over.
    ExpectHeard(2, {{1, 0.5, 1}, {3.5, 1.75, 1}, {5, 2.5, 1}});
    // The loop holds two seconds of the sample, from its start, as the first and last marker say.
    const Source& looped = *TakeOf(0).source;
    ASSERT_TRUE(looped.section.has_value());
    EXPECT_EQ(looped.section->startPosition, 0);
    EXPECT_EQ(looped.section->length, 2);
}

TEST_F(AudioClips, FadeNoLongerThanTheirItem)
{
    // The fades are given in beats. Three beats last 1.5 s at 120 bpm, so the two together need 3
    // s of an item that lasts only 2 s.
    const std::string fades = R"(<Fades><FadeInLength Value="3"/><FadeOutLength Value="3"/>
</Fades>)";
    const std::string sample = Sample("loop.wav", 16);
    LiveClip clip{.start = 0, .end = 4, .loopEnd = 4, .warpMarkers = {{0, 0}, {4, 2}}};
    std::string text = ClipText(clip, sample);
    text.insert(text.find("</AudioClip>"), fades);
    ASSERT_EQ(Open(WriteResourceFile(
                  "Set/Set.als",
                  LiveSetText(12, TrackText("AudioTrack", 1, "0", -1, SequencerText(text, "")),
                              SteadyTempo(120)))),
              OpenResult::Opened);
    const Item& item = *project().Items().at(0);
    // Live shortens the fade out first, so that the fade in keeps its length.
    EXPECT_DOUBLE_EQ(item.fadeInLength, 1.5);
    // What the fade in leaves over: 2 - 1.5 = 0.5 s.
    EXPECT_DOUBLE_EQ(item.fadeOutLength, 0.5);
}

TEST_F(AudioClips, PlayFromTheSongsStartWhatBeginsBeforeIt)
{
    const std::vector<LiveWarpMarker> halfSecondBeats{{0, 0}, {8, 4}};
    // All three clips end at beat 4, which is 2 s, and must start at 0 with the part before the
    // song cut off. The first has four beats behind it by then and goes on at 2 s of its sample;
    // the third, in seconds, has one second behind it.
    ImportClips({{.start = -4, .end = 4, .loopEnd = 8, .warpMarkers = halfSecondBeats},
                 {.start = -6,
                  .end = 4,
                  .loopStart = 0,
                  .loopEnd = 4,
                  .loops = true,
                  .warpMarkers = halfSecondBeats},
                 {.start = -2, .end = 4, .loopEnd = 8, .isWarped = false}},
                SteadyTempo(120));

    for (int track = 0; track < 3; ++track) {
        SCOPED_TRACE(track);
        const Item& item = *project().Tracks()[track]->items.at(0);
        // The item itself has to begin at zero; one with a negative position could still play the
        // right seconds and pass the checks below.
        EXPECT_NEAR(item.position, 0, 1e-9);
        EXPECT_NEAR(item.End(), 2, 1e-9);
    }
    ExpectHeard(0, {{0, 2, 1}, {1, 2.5, 1}});
    // Six beats into a loop of four is two into it.
    ExpectHeard(1, {{0, 1, 1}, {1.5, 1.75, 1}, {2, 0, 1}});
    ExpectHeard(2, {{0, 1, 1}, {1, 1.5, 1}});
}

TEST_F(AudioClips, PlayAsLiveDoesBeforeTheFirstTempoPoint)
{
    // Live's clock keeps the first point's tempo before it, whatever follows the point.
    const std::vector<LiveTempo::Point> rampFromStart{{0, 120}, {4, 180}};
    const std::string rampAfterClips = MainTrackText(
        R"(<FloatEvent Time="8" Value="120"/><FloatEvent Time="12" Value="180"/>)", "");
    // Eight beats that end just where the first tempo point stands, so the whole clip has to play
    // at that point's 120 bpm, be it followed by a ramp or by a step.
    const LiveClip warped{.start = 0, .end = 8, .loopEnd = 8, .warpMarkers = {{0, 0}, {8, 4}}};
    // Each clip fades in over its first beat, which lies before the song's start in the first.
    const struct {
        const char* name;
        std::string tempo;
        LiveClip clip;
        // One beat at 120 bpm is 0.5 s. In the first case the fade runs from beat -4 to -3, is
        // over before the song starts, and nothing of it may remain.
        double fadeInSeconds;
    } cases[] = {
        {"an unwarped clip from before the start, under a ramp from it",
         TempoThrough(rampFromStart),
         {.start = -4, .end = 4, .loopEnd = 8, .isWarped = false},
         0},
        {"a warped clip before a first point that ramps", rampAfterClips, warped, 0.5},
        {"a warped clip before a first point that steps",
         MainTrackText(R"(<FloatEvent Time="8" Value="120"/><FloatEvent Time="8" Value="180"/>)",
                       ""),
         warped, 0.5},
        {"an unwarped clip before a first point that ramps",
         rampAfterClips,
         {.start = 0, .end = 4, .loopEnd = 2, .isWarped = false},
         0.5},
    };
    for (const auto& [name, tempo, clip, fadeInSeconds] : cases) {
        SCOPED_TRACE(name);
        std::string text = ClipText(clip, Sample("loop.wav", 16));
        text.insert(text.find("</AudioClip>"), R"(<Fades><FadeInLength Value="1"/></Fades>)");
        const std::filesystem::path set = ImportClipTexts({text}, tempo);
        // Clip and tempo are both read back from the file, so the reference works from exactly the
        // text that the extension imported.
        const std::optional<LiveReference> live = LiveReference::Read(set);
        ASSERT_TRUE(live);
        const Strayed strayed = StrayFromLive(0, live->tracks.at(0).clips.at(0), live->tempo);
        EXPECT_LE(strayed.sampleSeconds, 0.001);
        EXPECT_LE(strayed.speedShare, 0.001);
        EXPECT_NEAR(project().Items().at(0)->fadeInLength, fadeInSeconds, 1e-9);
    }
}

TEST_F(AudioClips, PlayOnFromTheLoopsStartALoopShorterThanAFrame)
{
    const std::string sample = Sample("loop.wav", 16);
    // The sample has 100 frames a second, and the loop holds half of one.
    const LiveClip clip{.start = 0,
                        .end = 4,
                        .loopStart = 2,
                        .loopEnd = 2.01,
                        .loops = true,
                        .warpMarkers = {{0, 0}, {8, 4}}};
    std::string text = ClipText(clip, sample);
    // Replacing no characters inserts the text before the tag. The rate matches the frames that
    // Sample writes and lets the importer turn the loop's length into frames.
    text.replace(text.find("</SampleRef>"), 0, R"(<DefaultSampleRate Value="100"/>)");
    ASSERT_EQ(Open(WriteResourceFile(
                  "Set/Set.als",
                  LiveSetText(12, TrackText("AudioTrack", 1, "0", -1, SequencerText(text, "")),
                              SteadyTempo(120)))),
              OpenResult::Opened);
    // A section of less than one frame would have nothing to repeat, so the take uses the whole
    // sample: it starts at the loop's start, 1 s, and simply runs on, reaching 1 + 1.5 = 2.5 s at
    // beat 3.
    EXPECT_FALSE(TakeOf(0).source->section.has_value());
    ExpectHeard(0, {{0, 1, 1}, {3, 2.5, 1}});
}

class RealAudioClips : public AudioClips {
protected:
    /// Opens a set of the corpus from a folder of its own, with silent samples of those lengths
    /// where it looks for them.
    void OpenSet(std::string_view name,
                 const std::vector<std::pair<std::string_view, double>>& samples)
    {
        const std::filesystem::path set = ReferencePath(fmt::format("corpus/als/{}", name));
        const std::optional<std::string> bytes = ReadWholeFile(set);
        // Skipping returns from this helper only, so a test has to ask IsSkipped before it goes
        // on.
        if (!bytes)
            GTEST_SKIP() << "no real sets on this machine";
        // The samples have to be in place before the set is opened, since the import looks for
        // them then.
        for (const auto& [sample, seconds] : samples)
            Sample(sample, seconds);
        ASSERT_EQ(Open(WriteResourceFile(fmt::format("Set/{}", name), *bytes)), OpenResult::Opened);
    }

    // Matches the name of the active take exactly and returns every item that has it, in project
    // order. Items without an active take are passed over.
    std::vector<const Item*> ClipsNamed(std::string_view name)
    {
        std::vector<const Item*> items;
        for (const Item* item : project().Items()) {
            if (item->ActiveTake() && item->ActiveTake()->name == name)
                items.push_back(item);
        }
        return items;
    }
};

TEST_F(RealAudioClips, LoopTheirPartOfTheSampleAtTheirOwnRate)
{
    OpenSet("live12-sidechain.als", {{"Imported/MARS_PK_120_hihat_islander.wav", 16}});
    if (IsSkipped())
        return;

    // Each pass of four beats plays the first two seconds of the sample.
    const std::vector<const Item*> tops = ClipsNamed("MARS_PK_120_hihat_islander");
    ASSERT_EQ(tops.size(), 1U);
    // Steps of 1.5 from 0.25 never land on a multiple of 4, where rounding would decide between
    // the end of one pass and the start of the next. Beat 4.75, for instance, is 0.75 into the
    // second pass and plays 0.375 s.
    for (double beat = 0.25; beat < 64; beat += 1.5) {
        const auto playback = PlaybackAt(*tops[0], project().tempo.QuartersToTime(beat));
        ASSERT_TRUE(playback.has_value()) << beat;
        EXPECT_NEAR(playback->sourceSeconds, std::fmod(beat, 4) / 2, 0.001) << beat;
    }
    // The source is as long as the loop and not as the 16 seconds of the sample, so it is the
    // section that repeats.
    EXPECT_NEAR(tops[0]->ActiveTake()->source->GetLength(), 2.0, 0.0001);

    const std::vector<const Item*> kick = ClipsNamed("MARS_PK_120_kick_lunar");
    ASSERT_EQ(kick.size(), 1U);
    EXPECT_NEAR(kick[0]->ActiveTake()->playrate, 1.0333, 0.00005);

    OpenSet("live11-full-song.als", {{"Pink Noise - EDMtips.com.wav", 31.22}});
    const std::vector<const Item*> noise = ClipsNamed("Pink Noise - EDMtips.com");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(noise.empty());
    for (const Item* item : noise)
        EXPECT_NEAR(item->ActiveTake()->playrate, 0.7561, 0.00005);
}

} // namespace
} // namespace standin
