/*
 * Pulls audio from a generated source in blocks, both directly and through a preview player, and
 * checks the samples that come out. A source asks its generator for samples and resets it when a
 * block doesn't start where the last one ended. The test tone runs in a loop of three seconds: it
 * fades out over two and is silent for the third. TogglePreviewTest() starts and stops that tone
 * and keeps its state between calls, so each test ends with a shutdown. The last tests cover the
 * reasons for refusing a source and the insertion of a file as an item.
 */
#include "gui/preview_player.h"
#include "model/project/source.h"
#include "tests/support/audio_files.h"
#include "tests/support/host_test.h"
#include "ui/audio/preview_test.h"
#include "ui/audio/source_checks.h"

namespace orvik {
namespace {

using namespace standin;

using PreviewSourceTest = HostTest;

/// Counts the jumps that its source reports.
class CountingGenerator : public AudioGenerator {
public:
    bool IsPrepared() const override { return true; }
    void Process(double* samples, int channels, double, int frames) override
    {
        // Samples are interleaved, so the buffer holds frames * channels values.
        std::fill_n(samples, frames * channels, 1.0);
    }
    void Reset(double) override { ++resets; }
    int resets = 0;
};

TEST_F(PreviewSourceTest, ABlockThatStartsWhereThePreviousEndedContinuesIt)
{
    const auto generator = std::make_shared<CountingGenerator>();
    GeneratedSource source{generator};
    // Large enough for the longest pull below, 300 frames of two channels.
    std::vector<double> room(2 * 300);
    const auto pull = [&](double seconds, int frames) {
        reaper::SampleBlock block{.startSeconds = seconds,
                                  .sampleRate = 100,
                                  .channels = 2,
                                  .frames = frames,
                                  .samples = room.data()};
        source.GetSamples(&block);
        return block.framesWritten;
    };
    // At 100 frames a second the block ends at 1.0, the next at 1.37 and the third at 4.37, so
    // each start meets the previous end.
    EXPECT_EQ(pull(0, 100), 100);
    pull(1.0, 37);
    pull(1.37, 300);
    EXPECT_EQ(generator->resets, 0);
    // A jump back from 4.37 to 1.0, then a jump ahead from 1.37 to 4.0: each one counts.
    pull(1.0, 37);
    pull(4.0, 37);
    EXPECT_EQ(generator->resets, 2);
    EXPECT_EQ(source.Duplicate(), nullptr);
}

TEST_F(PreviewSourceTest, TheEndOfPlaybackSilencesTheTone)
{
    constexpr int kEndOfPlayback = 0x90007;
    const auto tone = std::make_shared<MyTestAudioDSP>();
    GeneratedSource source{tone};
    // Prepared first, so that the check after the notification shows a real change.
    tone->Prepare(1, 100, 10);
    EXPECT_EQ(source.Extended(kEndOfPlayback, nullptr, nullptr, nullptr), 1);
    EXPECT_FALSE(tone->IsPrepared());
    // A request that the source doesn't know is answered with 0, for not handled.
    EXPECT_EQ(source.Extended(1, nullptr, nullptr, nullptr), 0);
    // Filled with ones, so the zeros below prove that the source wrote to the buffer and did not
    // just skip it.
    std::vector<double> room(4, 1.0);
    reaper::SampleBlock block{
        .sampleRate = 100, .channels = 1, .frames = 4, .samples = room.data()};
    source.GetSamples(&block);
    EXPECT_EQ(block.framesWritten, 4);
    EXPECT_THAT(room, testing::Each(0.0));
}

TEST_F(PreviewSourceTest, TheTestToneFadesOutOverTwoSecondsWhateverTheBlocks)
{
    // Uneven blocks put the ends of the fade and of the loop inside a block, where a value worked
    // out once per block would show.
    for (const std::vector<int>& sizes : {std::vector{512}, std::vector{300, 517, 1024, 7}}) {
        auto& player = host.Get<PreviewPlayer>();
        player.blockSizes = sizes;
        TogglePreviewTest(PreviewTestMode::Toggle);
        const std::vector<double> played = player.WaitForPlayed();
        TogglePreviewTest(PreviewTestMode::ShutDown);
        EXPECT_FALSE(player.IsPlaying(nullptr));

        ASSERT_EQ(played.size(), 2u * 3 * 44100);
        EXPECT_EQ(played[0], 0.0);
        // Frame 25 is close to the first crest of a 440 Hz wave. A peak of 0.2, less a linear fade
        // of 25 / 88200, agrees with this value.
        EXPECT_NEAR(played[2 * 25], 0.199942, 1e-6);
        EXPECT_EQ(played[2 * 25 + 1], played[2 * 25]);
        // The left sample of the last frame before two seconds, where the fade has almost reached
        // zero.
        EXPECT_LT(std::abs(played[2 * 2 * 44100 - 2]), 1e-5);
        EXPECT_TRUE(std::all_of(played.begin() + 2 * 2 * 44100, played.end(),
                                [](double v) { return v == 0.0; }));
        // The player keeps adding to what it has played, so the next round would otherwise see
        // these samples too.
        player.ForgetPlayed();
    }
}

TEST_F(PreviewSourceTest, ALoopStartsTheToneAgain)
{
    auto& player = host.Get<PreviewPlayer>();
    // One second more than the loop, so the last second must repeat the first, including frame 25.
    player.framesToPull = 4 * 44100;
    TogglePreviewTest(PreviewTestMode::Toggle);
    const std::vector<double> played = player.WaitForPlayed();
    TogglePreviewTest(PreviewTestMode::ShutDown);
    ASSERT_EQ(played.size(), 2u * 4 * 44100);
    EXPECT_NEAR(played[2 * (3 * 44100 + 25)], 0.199942, 1e-6);
}

TEST_F(PreviewSourceTest, TheToneStartsAgainAfterAStopAndAShutDown)
{
    auto& player = host.Get<PreviewPlayer>();
    TogglePreviewTest(PreviewTestMode::ShutDown); // Before anything: changes nothing.
    TogglePreviewTest(PreviewTestMode::Toggle);
    EXPECT_EQ(player.WaitForPlayed().size(), 2u * 3 * 44100);
    // The second toggle stops the tone, and the one after the shutdown has to start it from
    // nothing.
    TogglePreviewTest(PreviewTestMode::Toggle);
    TogglePreviewTest(PreviewTestMode::ShutDown);
    TogglePreviewTest(PreviewTestMode::Toggle);
    // Nothing was forgotten in between, so both runs of three seconds in stereo are counted.
    EXPECT_EQ(player.WaitForPlayed().size(), 2u * 2 * 3 * 44100);
    TogglePreviewTest(PreviewTestMode::ShutDown);
}

TEST_F(PreviewSourceTest, SaysWhyASourceCannotBeProcessed)
{
    const std::string audio = Utf8FromPath(host.resources.Path() / "tone.wav");
    WriteToneFile(audio, 1, 8000, 0.5, 100, 0.5);
    PretendAudioFile("slow.wav", {.channels = 1, .sampleRate = 0.5, .seconds = 4});
    // Both offline and MIDI: the expected answer shows that the offline check comes first.
    const auto offlineMidi = MakeSource({.type = "MIDI", .online = false});
    const auto midi = MakeSource({.type = "MIDI"});
    const auto slow = MakeFileSource("slow.wav");
    const auto empty = MakeFileSource("missing.wav");
    const auto good = MakeFileSource(audio);
    EXPECT_EQ(ValidateAudioSource(nullptr), "Source null");
    EXPECT_EQ(ValidateAudioSource(offlineMidi.get()), "Source offline");
    EXPECT_EQ(ValidateAudioSource(midi.get()), "Source is MIDI");
    EXPECT_EQ(ValidateAudioSource(slow.get()), "Source sample rate less than 1 Hz");
    // A missing file still gives a source object, which counts as offline.
    EXPECT_EQ(ValidateAudioSource(empty.get()), "Source offline");
    EXPECT_EQ(ValidateAudioSource(good.get()), "");
}

TEST_F(PreviewSourceTest, AFileThatCannotBeReadAddsNoItem)
{
    Track& track = AddTrack(project());
    const std::string audio = Utf8FromPath(host.resources.Path() / "tone.wav");
    WriteToneFile(audio, 2, 8000, 0.5, 100, 0.5);

    // The file has to be checked before the item is made, or a failure would leave an empty item
    // on the track.
    EXPECT_EQ(InsertFileAsNewItem(track.Handle(), audio + ".gone.wav").item, nullptr);
    EXPECT_TRUE(track.items.empty());
    const InsertedMedia inserted = InsertFileAsNewItem(track.Handle(), audio);
    ASSERT_EQ(track.items.size(), 1u);
    EXPECT_EQ(inserted.item, track.items[0]->Handle());
    EXPECT_EQ(reaper::GetMediaItemTake_Source(inserted.take), inserted.source);
}

} // namespace
} // namespace orvik
