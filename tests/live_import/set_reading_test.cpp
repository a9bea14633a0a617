/*
 * Pins the behaviour of the code that reads a live set: unpacking the file, parsing its XML,
 * numbers, hex and sample paths, and finding tempos, warp bends and effect parameters. The tests
 * call the functions directly and compare results with tables of cases, many of which fix what
 * happens on empty, malformed or out-of-range input. Tests that touch the host build on
 * standin::HostTest, whose project, console and effects stand in for the real ones. Some checks
 * within a test depend on their order, because a log, a console or a lookup object carries over
 * from one call to the next.
 */
#include "base/files.h"
#include "base/paths.h"
#include "live_import/fx_lookup.h"
#include "live_import/hex_dump.h"
#include "live_import/import_hook.h"
#include "live_import/import_report.h"
#include "live_import/live_set.h"
#include "live_import/sample_path.h"
#include "live_import/set_file.h"
#include "live_import/tempo_map.h"
#include "live_import/values.h"
#include "live_import/warp_markers.h"
#include "live_import/xml_readers.h"
#include "tests/live_import/costly_sets.h"
#include "tests/live_import/set_texts.h"
#include "tests/support/host_test.h"

#include <gmock/gmock.h>

#include <sstream>

namespace orvik::live {
namespace {

using testing::Optional;

// The default limit of 1000 decides the outcome of the tests below: what they expect to read is no
// longer than that, unless they pass a limit of their own.
std::optional<std::string> ReadFrom(const std::string& bytes, std::size_t longest = 1000)
{
    std::istringstream file{bytes};
    return ReadSetText(file, longest);
}

TEST(SetFile, UnpacksGzipAndTakesPlainTextAsItStands)
{
    // The text has 9 + 900 + 10 = 919 characters. substr(0, 990) therefore keeps all of it,
    // closing tag included, and it still fits the limit of 1000.
    const std::string text = "<Ableton>" + std::string(900, ' ') + "</Ableton>";
    EXPECT_THAT(ReadFrom(text.substr(0, 500)), Optional(text.substr(0, 500)));
    EXPECT_THAT(ReadFrom(standin::Gzip(text.substr(0, 990))), Optional(text.substr(0, 990)));
    // All three repeats must come back as one text, so reading may not stop at the end of the
    // first.
    EXPECT_THAT(ReadFrom(standin::RepeatedGzip("ab", 3)), Optional(std::string{"ababab"}));
    // An empty text is a successful read, distinct from the nullopt that marks a refusal.
    EXPECT_THAT(ReadFrom(standin::Gzip("")), Optional(std::string{}));
}

TEST(SetFile, RefusesACutStreamAndTextBeyondTheLimit)
{
    const std::string packed = standin::Gzip(std::string(5000, 'x'));
    EXPECT_EQ(ReadFrom(packed.substr(0, packed.size() - 9)), std::nullopt);
    // The limit counts unpacked characters. These 5,000 exceed 1000, while the same bytes pass at
    // the end of the test with a limit of exactly 5000, so the limit itself is still allowed.
    EXPECT_EQ(ReadFrom(packed), std::nullopt);
    // Each repeat of 400 fits on its own, but the sum of 1200 does not, so the count must run
    // across repeats.
    EXPECT_EQ(ReadFrom(standin::RepeatedGzip(std::string(400, 'x'), 3)), std::nullopt);
    EXPECT_EQ(ReadFrom(std::string(1001, 'x')), std::nullopt);
    EXPECT_THAT(ReadFrom(packed, 5000), Optional(std::string(5000, 'x')));
}

TEST(ImportHook, WantsFilesThatEndInAlsAndNamesTheirKind)
{
    const reaper::ProjectImportRecord& hook = *PrepareImportHook({});
    // The ending matches in either letter case, and letters outside ASCII before it do no harm.
    for (const char* name : {"song.ALS", "a.als", "Sång.Als"})
        EXPECT_TRUE(hook.wantsFile(name)) << name;
    // A bare ".als" is refused because no name stands before the point, and "x.alsx" because the
    // ending must close the name.
    for (const char* name : {".als", "als", "x.alsx", "", "song.rpp"})
        EXPECT_FALSE(hook.wantsFile(name)) << name;
    EXPECT_FALSE(hook.wantsFile(nullptr));

    char* description = nullptr;
    EXPECT_STREQ(hook.enumerateExtensions(0, &description), "ALS");
    EXPECT_STREQ(description, "Live Set Files");
    EXPECT_STREQ(hook.enumerateExtensions(0, nullptr), "ALS");
    // The description still holds the text of the earlier call here, so finding it null afterwards
    // proves that an index past the end clears it.
    EXPECT_EQ(hook.enumerateExtensions(1, &description), nullptr);
    EXPECT_EQ(description, nullptr);
}

TEST(ImportReport, ListsEachNameOnce)
{
    // Five names go in and three lines come out: the empty name and the second "Saturator" add
    // nothing. Line breaks stand only between names, with none at the end.
    std::string list;
    for (const char* name : {"Saturator", "Satur", "", "Saturator", "Overdrive"})
        AppendUniqueLine(list, name);
    // A name that is part of another is a name of its own.
    EXPECT_EQ(list, "Saturator\nSatur\nOverdrive");
}

TEST(LiveSet, ReadsTheMajorVersionFromTheFirstNumberBeforeAPoint)
{
    // Digits count only when a point follows them, so "Live 9" is unknown while "v10.1" gives 10.
    // A minus sign directly before the digits is kept. A run of 1,048,576 nines fits no int and
    // must give kUnknownVersion too.
    const std::pair<std::string, int> cases[] = {
        {"11.0_433", 11},      {"12.1", 12},
        {"9.7.5", 9},          {"Live 9", kUnknownVersion},
        {"", kUnknownVersion}, {"v10.1", 10},
        {"-11.0_1", -11},      {std::string(1 << 20, '9') + ".0", kUnknownVersion},
    };
    // The text is cut to 20 characters in the message, or a failure of the longest case would
    // print a megabyte.
    for (const auto& [text, version] : cases)
        EXPECT_EQ(ParseMajorVersion(text), version) << text.substr(0, 20);
}

TEST(LiveSet, FindsTheMasterUnderEitherName)
{
    for (const char* name : {"MasterTrack", "MainTrack"}) {
        const LiveSet set{fmt::format(R"(<Ableton MinorVersion="12.0"><LiveSet><{} Id="7"/>
</LiveSet></Ableton>)",
                                      name)};
        EXPECT_TRUE(set.IsWellFormed());
        EXPECT_EQ(set.MajorVersion(), 12);
        // pugixml gives a missing node an empty name, so this comparison also fails when no master
        // was found.
        EXPECT_STREQ(set.MasterTrack().name(), name);
    }
    EXPECT_FALSE(LiveSet{"<Ableton><LiveSet>"}.IsWellFormed());
}

using HexDump = standin::HostTest;

TEST_F(HexDump, DecodesPairsOfDigitsOnly)
{
    EXPECT_THAT(HexToBytes("4a4B"), Optional(std::string{"JK"}));
    // The length of 2 is spelled out because the first byte is zero, which would otherwise end the
    // string at once.
    EXPECT_THAT(HexToBytes("00ff"), Optional(std::string{"\0\xFF", 2}));
    EXPECT_EQ(HexToBytes("4G"), std::nullopt);
    // A wrong digit is refused without a message, whereas an odd length also writes to the
    // console. This check must come before the odd-length call, which adds its text there.
    EXPECT_EQ(host.console, "");
    EXPECT_EQ(HexToBytes("ABC"), std::nullopt);
    EXPECT_EQ(host.console, "\"Odd hex length!\" Odd hex length!\n");
    EXPECT_EQ(StripWhitespace(" 4a\n\t4B\r\n"), "4a4B");
}

// Writes each UTF-16 unit low byte first, as Windows paths are stored: "C" becomes 43 00 and "å"
// becomes E5 00 in hex.
std::string Utf16Bytes(std::u16string_view text)
{
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

TEST(SamplePath, DecodesWindowsPathsAsUtf16AndFindsMacPathsAmongOtherBytes)
{
    // Two zero bytes end a UTF-16 path, so the "junk" after them is dropped. The Mac case needs
    // its length of 36 (7 bytes before the path, 23 of path, 2 zeros, 4 of tail) because it
    // contains zero bytes. Its result has no leading slash.
    const std::pair<std::string, std::string> cases[] = {
        {Utf16Bytes(u"C:\\a.wav"), "C:\\a.wav"},
        {Utf16Bytes(u"D:\\Sång\\å.wav") + std::string(2, '\0') + "junk", "D:\\Sång\\å.wav"},
        {Utf16Bytes(u"\\\\server\\share\\k.wav"), "\\\\server\\share\\k.wav"},
        {std::string{"\0\x12junk\0/Users/bob/Music/x.aiff\0\0tail", 36}, "Users/bob/Music/x.aiff"},
        {"", ""},
    };
    for (const auto& [bytes, path] : cases)
        EXPECT_EQ(DecodeSamplePath(bytes), path) << path;

    // The leading slash goes from the .aiff path but stays on the .WAV one, and a megabyte of text
    // without a slash comes back unchanged.
    EXPECT_EQ(NormalizeSamplePath("/Users/bob/Music/x.aiff"), "Users/bob/Music/x.aiff");
    EXPECT_EQ(NormalizeSamplePath("/Users/bob/take.WAV"), "/Users/bob/take.WAV");
    EXPECT_EQ(NormalizeSamplePath(std::string(1 << 20, 'U')), std::string(1 << 20, 'U'));
}

TEST(SamplePath, FindsOnlyFilesAndNothingInAFolderThatIsNotThere)
{
    const standin::TemporaryFolder folder;
    const std::string here = PathToUtf8(folder.Path());
    ASSERT_TRUE(WriteWholeFile(here + "/kick.wav", "RIFF"));

    FileLookups files;
    // One FileLookups answers all cases, so order and repeats matter: the same file is asked for
    // twice, and so is the same missing folder under two file names. A folder itself does not
    // count as a file.
    const std::pair<std::string, bool> cases[] = {
        {here + "/kick.wav", true},
        {here + "/kick.wav", true},
        {here + "/snare.wav", false},
        {here + "/gone/kick.wav", false},
        {here + "/gone/snare.wav", false},
        {here, false},
        {"", false},
    };
    for (const auto& [path, isThere] : cases)
        EXPECT_EQ(files.Exists(path), isThere) << path;
}

TEST(SamplePath, FindsAFileByAsLongAPathAsWindowsTakesAndNoLonger)
{
    const standin::TemporaryFolder folder;
    const std::string here = PathToUtf8(folder.Path());
    ASSERT_TRUE(WriteWholeFile(here + "/kick.wav", "RIFF"));

    FileLookups files;
    const std::optional<std::string> kick = files.Find(here + "/kick.wav");
    // Without this stop, a failed first lookup would let the comparison of the long path below
    // pass as nullopt against nullopt.
    ASSERT_TRUE(kick.has_value());
    constexpr std::size_t kLongest = 32'767;
    // Find must return the same value for the padded path as for the short one, so its result may
    // not simply echo the path it was given.
    EXPECT_EQ(files.Find(standin::PathOfUnits(here, "kick.wav", kLongest)), kick);
    EXPECT_EQ(files.Find(standin::PathOfUnits(here, "kick.wav", kLongest + 1)), std::nullopt);
}

TEST(SamplePath, FindsFoldersAsTheSystemDoesAmongManyThatAreNotThere)
{
    const standin::TemporaryFolder folder;
    const std::string here = PathToUtf8(folder.Path()) + "/";
    for (const char* name : {"Drums", "a b"}) {
        ASSERT_TRUE(MakeFolder(here + name));
        ASSERT_TRUE(WriteWholeFile(here + name + "/kick.wav", "RIFF"));
    }
    ASSERT_TRUE(WriteWholeFile(here + "file", "RIFF"));

    FileLookups files;
    // Forty misses go through the same object first, so that folders which do exist must still be
    // found after them.
    for (int i = 0; i < 40; ++i)
        EXPECT_FALSE(files.Exists(fmt::format("{}gone {}/kick.wav", here, i)));
#ifdef _WIN32
    constexpr bool kIsCaseBlind = true;
#else
    constexpr bool kIsCaseBlind = false;
#endif
    // "Drum" is only the beginning of a real folder's name and "file" is a file used as a folder,
    // so neither may match. The two names in changed letter case follow kIsCaseBlind.
    const std::pair<std::string, bool> cases[] = {
        {"Drums/kick.wav", true},       {"dRUMS/kick.wav", kIsCaseBlind}, {"a b/kick.wav", true},
        {"A B/kick.wav", kIsCaseBlind}, {"file/kick.wav", false},         {"Drum/kick.wav", false},
        {"Drums/snare.wav", false},
    };
    for (const auto& [path, isThere] : cases)
        EXPECT_EQ(files.Exists(here + path), isThere) << path;
}

TEST(TempoMap, FindsTheTempoInForceAtABeat)
{
    const TempoEvent events[] = {{0, 120}, {8, 120}, {8, 60}, {16, 90}};
    // Tempo holds in steps: beat 12 gives 60, not the 75 halfway to the next event. Of the two
    // events at beat 8 the later in the list wins from that beat on, and a beat before the first
    // event takes the first tempo.
    const std::pair<double, double> cases[] = {
        {0, 120}, {7.9, 120}, {8, 60}, {12, 60}, {16, 90}, {100, 90}, {-1, 120},
    };
    for (const auto& [beat, bpm] : cases)
        EXPECT_EQ(TempoAtBeat(events, beat), bpm) << beat;
    EXPECT_EQ(TempoAtBeat({}, 4), 120.0);
}

TEST(XmlReaders, SearchDepthFirstForTheFirstValueThatIsNotEmpty)
{
    pugi::xml_document document;
    document.load_string(R"(<Envelope><Target><PointeeId Value=""><PointeeId Value="7"/></PointeeId>
<Deeper><PointeeId Value="8"/></Deeper></Target><PointeeId Value="9"/>
<Pitch><Manual Value="0.5"/><AutomationTarget Id="12"/></Pitch><Volume/></Envelope>)");
    const pugi::xml_node envelope = document.first_child();
    // The outer PointeeId comes first but is empty, so the search goes on into its child and finds
    // 7 before it reaches 8 or 9.
    EXPECT_EQ(FindDescendantAttribute(envelope, "PointeeId"), "7");
    EXPECT_EQ(FindDescendantAttribute(envelope.child("Target").child("Deeper"), "PointeeId"), "8");
    EXPECT_EQ(FindDescendantAttribute(envelope, "Missing"), "");
    EXPECT_EQ(GetAttributeString(pugi::xml_node{}), "");
    // Target exists but has no such child. As with the null node above, the answer is an empty
    // string.
    EXPECT_EQ(GetChildAttributeString(envelope, "Target", "Missing"), "");

    const ParamManualAndTarget pitch = ReadParamManualAndTarget(envelope, "Pitch");
    EXPECT_EQ(pitch.manual, "0.5");
    EXPECT_EQ(pitch.targetId, "12");
    const ParamManualAndTarget volume = ReadParamManualAndTarget(envelope, "Volume");
    EXPECT_EQ(volume.manual, "");
    EXPECT_EQ(volume.targetId, "");
}

TEST(XmlReaders, TakeOnlyFiniteNumbers)
{
    // A leading space is accepted. 1e400 overflows a double and is refused, while 1e300 is finite
    // and is brought down to 1e12.
    const std::pair<std::string_view, std::optional<double>> cases[] = {
        {"0.5", 0.5},           {" -2", -2.0},      {"1e400", std::nullopt}, {"nan", std::nullopt},
        {"-inf", std::nullopt}, {"", std::nullopt}, {"x", std::nullopt},     {"1e300", 1e12},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(ParseNumber(text), number) << text;
}

using TempoMarkers = standin::HostTest;

TEST_F(TempoMarkers, AreFoundAtAndBeforeATime)
{
    for (const double seconds : {0.0, 2.0, 4.0})
        project().tempo.AddMarker({.seconds = seconds, .bpm = 120});
    // The markers at 0, 2 and 4 seconds have indices 0, 1 and 2. A time 0.0003 s off still matches
    // marker 1, but one a full second off matches none.
    EXPECT_EQ(FindTempoMarkerAtTime(2.0003), 1);
    EXPECT_EQ(FindTempoMarkerAtTime(3.0), std::nullopt);
    // Before is strict: at exactly 2.0 the answer is marker 0, not 1. When nothing lies earlier
    // the result is -1, unlike the nullopt of the lookup above.
    const std::pair<double, int> before[] = {{0.0, -1}, {2.0, 0}, {2.1, 1}, {10.0, 2}};
    for (const auto& [seconds, index] : before)
        EXPECT_EQ(FindTempoMarkerBefore(seconds), index) << seconds;
}

TEST(Values, MeasureAPartOfASampleOnlyWhenThereIsOne)
{
    // 44,100 samples at 44,100 per second last 1000 ms, and the half between 0.25 and 0.75 lasts
    // 500. A reversed range, a bound outside 0 to 1, or a rate of zero gives 0.
    EXPECT_EQ(SampleRangeToMs(44100, 44100.0, 0.25, 0.75), 500.0);
    for (const auto& [start, end] : {std::pair{0.8, 0.2}, {-0.1, 0.5}, {0.5, 1.1}})
        EXPECT_EQ(SampleRangeToMs(44100, 44100.0, start, end), 0.0) << start << end;
    EXPECT_EQ(SampleRangeToMs(44100, 0.0, 0.0, 1.0), 0.0);
    EXPECT_EQ(GainToDecibels(1.0), 0.0);
    EXPECT_EQ(GainToDecibels(0.0), kSilenceDecibels);
    EXPECT_EQ(GainToDecibels(-1.0), kSilenceDecibels);
}

TEST(WarpMarkers, MapBeatsToTheSampleAndGoOnInTheSlopeOfTheEndSegments)
{
    pugi::xml_document document;
    // The markers are out of order on purpose, and beat 4 appears twice: the first, at 2 seconds,
    // counts. Sorted, the slopes are 0.5 up to beat 4 and 1 from there on.
    document.load_string(R"(<WarpMarkers><WarpMarker BeatTime="4" SecTime="2"/>
<WarpMarker BeatTime="0" SecTime="0"/><WarpMarker BeatTime="4" SecTime="9"/>
<WarpMarker BeatTime="8" SecTime="6"/><WarpMarker BeatTime="8.03125" SecTime="6.03125"/>
</WarpMarkers>)");
    const WarpMap warp{ReadWarpMarkers(document.first_child()), 0.5};
    // Beat -2 extends the first slope to -1 second, beat 6 gives 2 + 2 * 1 = 4, and beat 10
    // extends the last slope to 6 + 2 * 1 = 8.
    const std::pair<double, double> beatsAndSeconds[] = {
        {-2, -1}, {0, 0}, {2, 1}, {4, 2}, {6, 4}, {8, 6}, {10, 8},
    };
    for (const auto& [beat, seconds] : beatsAndSeconds)
        EXPECT_DOUBLE_EQ(warp.SampleSecondsAt(beat), seconds) << beat;
    std::vector<double> bends;
    for (const WarpMarker& bend : warp.BendsBetween(0, 8.5))
        bends.push_back(bend.beat);
    // Past beat 8 the last marker goes on in the slope before it.
    EXPECT_THAT(bends, testing::ElementsAre(4));

    // With fewer than two markers there is no segment to take a slope from, so the second argument
    // serves as seconds per beat: 4 * 0.25 = 1 here, and 3 + (6 - 2) * 0.25 = 4 for the single
    // marker below.
    const WarpMap unmarked{{}, 0.25};
    EXPECT_DOUBLE_EQ(unmarked.SampleSecondsAt(4), 1);
    const WarpMap single{{{2, 3}}, 0.25};
    EXPECT_DOUBLE_EQ(single.SampleSecondsAt(6), 4);
}

/// The beats of the bends that markers at these beats and seconds make, from the first beat to
/// the last.
std::vector<double> BendBeats(const std::vector<WarpMarker>& markers)
{
    const WarpMap warp{markers, 0.5};
    std::vector<double> beats;
    // The list must not be empty and must be in order of beat, since its ends give the range.
    for (const WarpMarker& bend : warp.BendsBetween(markers.front().beat, markers.back().beat))
        beats.push_back(bend.beat);
    return beats;
}

TEST(WarpMarkers, TakeOnlyAChangeOfSlopeForABend)
{
    // A curve that speeds up by a ten-millionth of its slope at each of 1,000 markers bends every
    // dozen markers or so, though no two segments side by side tell apart.
    std::vector<WarpMarker> curve{{0, 0}};
    // Segment i has the slope 0.5 * (1 + i * 1e-7), so neighbours differ by about 1e-7 of it while
    // the whole curve drifts by 1e-4. Comparing only neighbours would miss the drift.
    for (int i = 1; i <= 1000; ++i)
        curve.push_back({i * 0.01, curve.back().sampleSeconds + 0.005 * (1 + i * 1e-7)});
    // Equal bounds demand an exact count. "bent" has slopes 0.3, 0.7 and 0.7, which makes one
    // bend, at beat 1. The third case goes from 0.5 to 0.5000011, a change of 2.2e-6 that must
    // still count. The curve's range allows a bend every 8 to 17 markers or so.
    const struct {
        const char* name;
        std::vector<WarpMarker> markers;
        std::size_t leastBends;
        std::size_t mostBends;
    } cases[] = {
        // 0.28 / 0.7 and 0.52 / 1.3 are 0.4 but for their last digits.
        {"kept in decimals", {{0, 0}, {0.7, 0.28}, {2, 0.8}, {2.03125, 0.8125}}, 0, 0},
        {"bent", {{0, 0}, {1, 0.3}, {2, 1}, {2.03125, 1.021875}}, 1, 1},
        {"a bend of two millionths of its slope", {{0, 0}, {1, 0.5}, {2, 1.0000011}}, 1, 1},
        {"gentle curve", curve, 60, 120},
    };
    for (const auto& [name, markers, leastBends, mostBends] : cases) {
        SCOPED_TRACE(name);
        const std::vector<double> beats = BendBeats(markers);
        EXPECT_GE(beats.size(), leastBends);
        EXPECT_LE(beats.size(), mostBends);
        // A bend is a marker of the list, and never the first or the last.
        for (const double beat : beats) {
            EXPECT_GT(beat, markers.front().beat);
            EXPECT_LT(beat, markers.back().beat);
        }
    }
}

class FxLookup : public standin::HostTest {
protected:
    ImportState state{"<Ableton/>", "Set.als", {}};
    standin::Track& track = standin::AddTrack(project(), "Track");
    // Members are initialised in the order they are declared, so this must stay below track.
    MediaTrack* handle = track.Handle();
};

TEST_F(FxLookup, FindsTheHostsOwnParametersNearTheEnd)
{
    standin::AddEffect(track, "Plain", {{"Gain"}});
    // The effect's own "Gain" has index 0, and the host's bypass and wet parameters follow it.
    EXPECT_EQ(FindBypassParam(state, handle, 0), 1);
    EXPECT_EQ(FindWetParam(state, handle, 0), 2);
    EXPECT_EQ(FindFxParamByName(state, handle, 0, "Gain"), 0);
    // The log only grows, so this check has to come before the lookups that are meant to fail.
    EXPECT_EQ(state.log, "");

    // An effect that is not there has no parameters at all.
    EXPECT_EQ(FindBypassParam(state, handle, 7), kNoIndex);
    EXPECT_EQ(FindWetParam(state, handle, 7), kNoIndex);
    EXPECT_EQ(FindFxParamByName(state, handle, 0, "Ratio"), kNoIndex);
    // The messages stand in the order of the calls above. With no parameters the numbers tried are
    // 0 - 3 and 0 - 2, so both are counted back from the end. The 1 and 2 found earlier fit a
    // count of four.
    EXPECT_EQ(state.log, "\nWARN: Bypass param not found: PNum -3, Name "
                         "\nWARN: Wet param not found: PNum -2, Name "
                         "\nWARNING: Could not find parameter 'Ratio' in ReaComp.");
}

TEST_F(FxLookup, PlacesAnEffectOfTheTracksOwnChainByPosition)
{
    // Positions start at 1 and run downwards from -1000, so position 5 gives -1000 - 4 = -1004.
    // The test adds no effect to the track, so a single position is converted without one being
    // there. An empty path, or one that leads into a container the track does not have, gives
    // kNoIndex.
    const std::pair<std::vector<int>, int> cases[] = {
        {{1}, -1000},
        {{5}, -1004},
        {{}, kNoIndex},
        {{1, 1}, kNoIndex},
    };
    for (const auto& [path, index] : cases)
        EXPECT_EQ(ContainerFxIndex(handle, path), index) << path.size();
    EXPECT_EQ(ContainerFxIndex(nullptr, std::vector{2, 1}), kNoIndex);
}

} // namespace
} // namespace orvik::live
