/*
 * Exercises the objects of a project through the host's functions: tracks, items, takes,
 * envelopes, sends, MIDI and audio sources. Most tests build a small project with the support
 * helpers, change it through a handle or a command, and then read either the model object or the
 * host's answer. Handles are what the host's functions take, while the references returned by the
 * helpers reach the model directly, so a test can compare both sides. Misuse of a handle or
 * argument is expected to be reported as a broken rule that names the function or the mistake.
 */
#include "model/project/source.h"
#include "model/slots.h"
#include "tests/support/host_test.h"

#include <cmath>

namespace standin {
namespace {

using testing::ElementsAre;

using ProjectObjectsTest = HostTest;

TEST_F(ProjectObjectsTest, MisuseBreaksARuleThatNamesIt)
{
    Track& track = AddTrack(project());
    MediaItem* stale = AddEmptyItem(track, 0, 1).Handle();
    reaper::DeleteTrackMediaItem(track.Handle(), stale);
    // Created after the deletion, so the checks below also show that a new item does not bring the
    // stale handle back to life.
    MediaItem* item = AddEmptyItem(track, 0, 1).Handle();

    // Asking whether a pointer is valid breaks no rule, whether it is stale, of another type or no
    // handle at all. Using such a pointer does, as the calls further down show.
    EXPECT_FALSE(reaper::ValidatePtr(stale, "MediaItem*"));
    EXPECT_FALSE(reaper::ValidatePtr(item, "MediaTrack*"));
    EXPECT_FALSE(reaper::ValidatePtr(this, "MediaItem*"));
    EXPECT_EQ(reaper::CountTakes(nullptr), 0);

    // From here on, each misuse is followed at once by the check for its own report.
    reaper::CountTakes(stale);
    ExpectBrokenRule("CountTakes: given a stale MediaItem*");
    reaper::IsTrackSelected(reinterpret_cast<MediaTrack*>(item));
    ExpectBrokenRule("IsTrackSelected: given a MediaItem* in place of a MediaTrack*");
    // The parameter name is misspelt on purpose, and the report has to quote it.
    reaper::GetMediaItemInfo_Value(item, "D_POSTION");
    ExpectBrokenRule("D_POSTION");
    reaper::SetMediaItemPosition(item, std::nan(""), false);
    ExpectBrokenRule("not finite");
    reaper::FreeHeapPtr(this);
    ExpectBrokenRule("FreeHeapPtr");
    // No block was begun, so there is none to end.
    reaper::Undo_EndBlock("Edit", -1);
    ExpectBrokenRule("undo block");
}

TEST_F(ProjectObjectsTest, ALargeProjectIsBuiltAndWalkedByIndex)
{
    constexpr int kTracks = 1000;
    constexpr int kItemsPerTrack = 10;
    for (int t = 0; t < kTracks; ++t) {
        Track& track = AddTrack(project());
        // Items go in from last to first, so the walk below finds them in order only if the track
        // sorts them by position.
        for (int i = kItemsPerTrack - 1; i >= 0; --i)
            AddAudioItem(track, i, 1);
    }

    ASSERT_EQ(reaper::CountMediaItems(nullptr), kTracks * kItemsPerTrack);
    for (int i = 0; i < kTracks * kItemsPerTrack; ++i) {
        MediaItem* item = reaper::GetMediaItem(nullptr, i);
        // Indices run through the tracks in turn: item 23 is on the third track, at position 3.
        ASSERT_EQ(reaper::GetMediaItemInfo_Value(item, "D_POSITION"), i % kItemsPerTrack);
        reaper::SetMediaItemSelected(item, true);
    }
    EXPECT_EQ(reaper::CountSelectedMediaItems(nullptr), kTracks * kItemsPerTrack);
}

TEST_F(ProjectObjectsTest, ParametersAreReachedByValueByPointerAndAsText)
{
    AddTrack(project());
    MediaTrack* track = AddTrack(project()).Handle();
    // Any value but 0 arms the track, and it reads back as 1.
    int armed = 2;
    reaper::GetSetMediaTrackInfo(track, "I_RECARM", &armed);
    EXPECT_EQ(reaper::GetMediaTrackInfo_Value(track, "I_RECARM"), 1);
    // The number itself is returned in place of a pointer, so the result must not be dereferenced.
    // Compare the height below, which comes as a pointer to an int.
    EXPECT_EQ(reaper::GetSetMediaTrackInfo(track, "IP_TRACKNUMBER", nullptr),
              reinterpret_cast<void*>(2));
    EXPECT_EQ(*static_cast<int*>(reaper::GetSetMediaTrackInfo(track, "I_TCPH", nullptr)),
              reaper::GetMediaTrackInfo_Value(track, "I_TCPH"));

    // Two areas parted by a comma, each with start, end, envelope and two vertical bounds. An
    // array is used because the function takes a char* that is not const.
    char areas[] = "1 2.5 \"\" 0 0.5,3 1234.5678 \"{A}\" 0 1";
    reaper::GetSetMediaTrackInfo_String(track, "P_RAZOREDITS_EXT", areas, true);
    EXPECT_STREQ(
        static_cast<char*>(reaper::GetSetMediaTrackInfo(track, "P_RAZOREDITS_EXT", nullptr)),
        areas);
    // The older form leaves out the vertical bounds and the comma, so its fields come in threes.
    EXPECT_STREQ(static_cast<char*>(reaper::GetSetMediaTrackInfo(track, "P_RAZOREDITS", nullptr)),
                 "1 2.5 \"\" 3 1234.5678 \"{A}\"");

    // Read right before the write, so that only the extension's own data could move the count.
    const int changes = reaper::GetProjectStateChangeCount(nullptr);
    char mark[] = "x";
    reaper::GetSetMediaTrackInfo_String(track, "P_EXT:mark", mark, true);
    EXPECT_STREQ(static_cast<char*>(reaper::GetSetMediaTrackInfo(track, "P_EXT:mark", nullptr)),
                 "x");
    EXPECT_EQ(reaper::GetProjectStateChangeCount(nullptr), changes);
}

TEST_F(ProjectObjectsTest, ReorderingNestsTracksAndKeepsSendsInTrackOrder)
{
    Track& child = AddTrack(project());
    Track& source = AddTrack(project());
    Track& inner = AddTrack(project());
    Track& outer = AddTrack(project());
    EXPECT_EQ(reaper::CreateTrackSend(source.Handle(), outer.Handle()), 0);
    // The second send gets index 0 as well: its destination comes earlier in the track order, so
    // it goes in front of the first.
    EXPECT_EQ(reaper::CreateTrackSend(source.Handle(), child.Handle()), 0);

    for (const auto& [moved, folder] : {std::pair{&child, &inner}, {&inner, &outer}}) {
        reaper::SetOnlyTrackSelected(moved->Handle());
        // The track goes right behind its folder, and the 1 turns the track before it into that
        // folder. The index is read anew in each round because the first move shifts the tracks.
        reaper::ReorderSelectedTracks(folder->index + 1, 1);
    }

    EXPECT_EQ(child.Parent(), &inner);
    EXPECT_EQ(inner.Parent(), &outer);
    // The order is now source, outer, inner, child. The child is last in both folders, so it
    // closes two levels.
    EXPECT_EQ(child.folderDepth, -2);
    // Outer now comes before child, so its send has moved to index 0 without being touched.
    EXPECT_EQ(reaper::GetSetTrackSendInfo(source.Handle(), 0, 0, "P_DESTTRACK", nullptr),
              outer.Handle());

    reaper::DeleteTrack(outer.Handle());
    EXPECT_EQ(child.Depth(), 1);
    EXPECT_EQ(reaper::GetTrackNumSends(source.Handle(), 0), 1);
}

TEST_F(ProjectObjectsTest, EnvelopesFollowEachShape)
{
    // The points are at 1 s and 3 s, so 1.5 s is a quarter of the way (t = 0.25) and 2 s is half.
    // The shape of the left point rules the segment.
    Envelope& envelope = AddEnvelope(AddTrack(project()), "<PANENV2", {{1, 0}, {3, 1}});
    const std::tuple<int, double, double> cases[] = {
        {point_shape::kLinear, 1.5, 0.25},
        {point_shape::kSquare, 2.9, 0},
        {point_shape::kSlowStartEnd, 1.5, 0.15625},
        {point_shape::kFastStart, 2, 0.875},
        {point_shape::kFastEnd, 2, 0.125},
        {point_shape::kBezier, 2, 0.5},
        {point_shape::kLinear, 0, 0},
        {point_shape::kLinear, 9, 1},
    };
    // Slow start and end is t * t * (3 - 2t), or 0.0625 * 2.5 = 0.15625. At t = 0.5, fast start
    // gives 1 - 0.5^3 = 0.875 and fast end 0.5^3 = 0.125. Outside the points, the nearest value
    // holds.
    for (const auto& [shape, time, expected] : cases) {
        envelope.points[0].shape = shape;
        EXPECT_NEAR(envelope.ScaledValueAt(time), expected, 1e-9)
            << "shape " << shape << " at " << time;
    }
}

TEST_F(ProjectObjectsTest, SplittingKeepsSoundAndTakeEnvelopeInPlaceAtAnyPlayrate)
{
    Item& item = AddAudioItem(AddTrack(project()), 10, 10);
    item.ActiveTake()->playrate = 2;
    AddEnvelope(*item.ActiveTake(), "<VOLENV", {{12, 0.5}});

    const Item& right = *Find(reaper::SplitMediaItem(item.Handle(), 14));

    EXPECT_EQ(item.End(), 14);
    EXPECT_EQ(right.End(), 20);
    EXPECT_NE(right.guid, item.guid);
    // The cut lies 4 s into the item, which at rate 2 is 8 s into the source.
    EXPECT_EQ(right.ActiveTake()->startOffset, 8);
    // Take envelopes count in source time too, so the point moves by 8, from 12 to 4. Moving it by
    // the 4 project seconds would leave it at 8.
    EXPECT_EQ(right.ActiveTake()->envelopes.at(0)->points.at(0).time, 4);
}

TEST_F(ProjectObjectsTest, DuplicatesAreSelectedAndCanTrimWhatLiesBehindThem)
{
    Track& track = AddTrack(project());
    AddAudioItem(track, 0, 2).Select();
    AddAudioItem(track, 3, 4);

    // Copies the item to 2 s, right behind the original, and moves the selection to the copy.
    RunCommand(41295);
    // Trims what lies under the selected copy: it ends at 4 s, so the item from 3 s to 7 s now
    // starts at 4 s.
    RunCommand(40930);

    std::vector<std::tuple<double, double, bool>> items;
    for (const auto& item : track.items)
        items.emplace_back(item->position, item->End(), item->selected);
    EXPECT_THAT(items, ElementsAre(std::tuple{0.0, 2.0, false}, std::tuple{2.0, 4.0, true},
                                   std::tuple{4.0, 7.0, false}));
}

TEST_F(ProjectObjectsTest, MidiTicksFollowTheTempoMapAndEventsStaySorted)
{
    project().tempo.AddMarker({4, 60});
    const bool inQuarters = true;
    MediaItem* item =
        reaper::CreateNewMIDIItemInProj(AddTrack(project()).Handle(), 4, 12, &inQuarters);
    MediaItem_Take* take = reaper::GetActiveTake(item);
    // Four seconds at 120 beats a minute hold 8 quarters. The item starts at quarter 4, so five
    // quarters on is quarter 9, one second past the marker at 60.
    EXPECT_DOUBLE_EQ(reaper::MIDI_GetProjTimeFromPPQPos(take, 5 * 960), 5);
    EXPECT_DOUBLE_EQ(reaper::MIDI_GetPPQPos_EndOfMeasure(take, 100), 4 * 960);

    reaper::MIDI_InsertCC(take, true, false, 960, 0xB0, 0, 1, 10);
    reaper::MIDI_InsertCC(take, false, false, 0, 0xE0, 0, 0, 64);
    // The event at tick 0 was added last but sorts first, so the selected one is at index 1.
    EXPECT_EQ(reaper::MIDI_EnumSelCC(take, -1), 1);
}

TEST_F(ProjectObjectsTest, AWavSourceReadsItsHeaderAndAnswersBySlot)
{
    using namespace std::string_view_literals;
    // Mono, 8000 Hz, 16 bits, with a data block of 4000 bytes.
    constexpr auto kHeader =
        "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x80\x3E\0\0\2\0\x10\0data\xA0\x0F\0\0"sv;
    // The length comes from the header alone, as no samples follow it: 4000 bytes at 16000 bytes a
    // second make 0.25 s.
    constexpr int kLengthSlot = 11;
    const std::string path = Utf8FromPath(WriteResourceFile("sång.wav", kHeader));
    EXPECT_EQ(reaper::PCM_Source_CreateFromFile((path + ".missing.wav").c_str()), nullptr);

    PCM_source* source = reaper::PCM_Source_CreateFromFile(path.c_str());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(CallSlot<double>(source, kLengthSlot), 0.25);
    // This call destroys the source, so the pointer is dead afterwards. The count below also
    // covers the failed creation above.
    CallSlot<void*>(source, 0, std::uint32_t{1});
    EXPECT_EQ(LiveSourceCount(), 0U);
}

} // namespace
} // namespace standin
