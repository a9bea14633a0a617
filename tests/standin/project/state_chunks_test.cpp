/*
 * Checks the text chunks through which an extension reads and replaces the state of one object. A
 * helper fetches a chunk, a test alters it or writes it back, and then looks at what became of the
 * object, its handles and its neighbours. Replacing the state must keep existing objects where the
 * text still describes them, since extensions hold on to their handles. Envelope values, short
 * buffers and effects inside containers are covered as well.
 */
#include "model/project/tokens.h"
#include "tests/support/host_test.h"

namespace standin {
namespace {

using testing::HasSubstr;
using testing::Not;

using StateChunkTest = HostTest;

std::string ChunkOf(void* object)
{
    // An empty string asks for the state and sets nothing. The caller must hand the returned
    // buffer back, so the text is copied before that.
    char* lent = reaper::GetSetObjectState(object, "");
    std::string text = lent;
    reaper::FreeHeapPtr(lent);
    return text;
}

std::string WithBlankedIdentities(std::string_view text)
{
    std::string result;
    for (const std::string_view line : Split(text, '\n')) {
        // Matches any key that ends in ID and is followed by a brace. The line becomes spaces of
        // the same length, so the text keeps its size.
        const bool isIdentity = line.find("ID {") != std::string_view::npos;
        result += (isIdentity ? std::string(line.size(), ' ') : std::string{line}) + '\n';
    }
    return result;
}

TEST_F(StateChunkTest, BlankedIdentitiesAreRenewedAndHandlesSurvive)
{
    Track& track = AddTrack(project());
    Track& source = AddTrack(project());
    Item& item = AddAudioItem(track, 0, 1);
    const Guid trackGuid = track.guid;
    const Guid itemGuid = item.guid;
    // The last envelope belongs to a send from another track, yet it is at stake too, because
    // sends are written in the chunk of the track that receives them.
    const std::pair<void*, const char*> handles[] = {
        {item.Handle(), "MediaItem*"},
        {item.ActiveTake()->Handle(), "MediaItem_Take*"},
        {AddEnvelope(track, "<VOLENV2", {{0, 1}}).Handle(), "TrackEnvelope*"},
        {AddEnvelope(AddSend(source, track), "<VOLENV", {{0, 1}}).Handle(), "TrackEnvelope*"},
    };

    // A null result means that the chunk was accepted.
    EXPECT_EQ(reaper::GetSetObjectState(track.Handle(),
                                        WithBlankedIdentities(ChunkOf(track.Handle())).c_str()),
              nullptr);

    for (const auto& [handle, type] : handles)
        EXPECT_TRUE(reaper::ValidatePtr(handle, type)) << type;
    EXPECT_NE(track.guid, trackGuid);
    EXPECT_NE(item.guid, itemGuid);
    EXPECT_EQ(reaper::GetTrackNumSends(source.Handle(), 0), 1);
}

TEST_F(StateChunkTest, TheFirstTakeHasNoTakeLineAndCanBeCutOut)
{
    Item& item = AddAudioItem(AddTrack(project()), 0, 1, "a.wav");
    MediaItem_Take* first = item.ActiveTake()->Handle();
    Take& second = AddAudioTake(item, "b.wav");
    second.volume = 0.5;
    std::string text = ChunkOf(item.Handle());
    EXPECT_THAT(text, Not(HasSubstr("\n ")));

    const std::size_t start = text.find("NAME a.wav");
    // Cuts from the first take's name up to the second's, which also removes the TAKE line between
    // them. What remains describes the second take as the only one.
    text.erase(start, text.find("NAME b.wav") - start);
    reaper::GetSetObjectState(item.Handle(), text.c_str());

    EXPECT_FALSE(reaper::ValidatePtr(first, "MediaItem_Take*"));
    EXPECT_EQ(reaper::GetTake(item.Handle(), 0), second.Handle());
    // The third number is the take's own volume. The first line of a chunk's first take shares it
    // with the item's volume and pan.
    EXPECT_THAT(ChunkOf(item.Handle()), HasSubstr("\nVOLPAN 1 0 0.5 -1\n"));
    EXPECT_THAT(ChunkOf(item.Handle()), Not(HasSubstr("\nTAKE")));
}

TEST_F(StateChunkTest, ChunksHoldAmplitudesAndPointFunctionsFaderPositions)
{
    TrackEnvelope* envelope = AddEnvelope(AddTrack(project()), "<VOLENV2", {}).Handle();
    reaper::GetSetObjectState(envelope, "<VOLENV2\nACT 1\nVOLTYPE 1\nPT 0 1 0\n>\n");

    double value = 0;
    reaper::GetEnvelopePoint(envelope, 0, nullptr, &value, nullptr, nullptr, nullptr);
    // The chunk says amplitude 1, which is 0 dB, but the function answers with the fader's
    // position on a scale that reaches 1000 at 12 dB.
    EXPECT_NEAR(value, 716.2, 0.1);
    EXPECT_DOUBLE_EQ(reaper::DB2SLIDER(0), value);
    EXPECT_NEAR(reaper::DB2SLIDER(12), 1000, 1e-9);

    reaper::InsertEnvelopePoint(envelope, 1, reaper::ScaleToEnvelopeMode(1, 0.5), 0, 0, false,
                                nullptr);
    const std::string text = ChunkOf(envelope);
    // Counted from 0, number 2 follows PT and the time. It is the plain amplitude again, although
    // a fader position was inserted.
    EXPECT_NEAR(Tokens{text.substr(text.find("PT 1 "))}.Number(2), 0.5, 1e-12);
}

TEST_F(StateChunkTest, ABufferIsNotOverrunAndAForeignChunkIsRefused)
{
    Track& track = AddTrack(project(), "Kept");
    std::string buffer(16, '#');
    EXPECT_TRUE(reaper::GetTrackStateChunk(track.Handle(), buffer.data(), 7, false));
    // Six characters and the terminating zero fill the 7 bytes allowed, and the other nine stay
    // untouched. The length is given because the text has a zero inside.
    EXPECT_EQ(buffer, std::string("<TRACK\0#########", 16));

    EXPECT_NE(reaper::GetSetObjectState(track.Handle(), "<ITEM\n>\n"), nullptr);
    EXPECT_EQ(track.name, "Kept");
}

TEST_F(StateChunkTest, AnEnvelopeIsListedOnlyOnceItIsPutToUse)
{
    Track& source = AddTrack(project());
    Track& destination = AddTrack(project());
    AddSend(source, destination);
    // Asking for the envelope by its key yields a usable handle even though the track does not
    // list it yet.
    auto* envelope = static_cast<TrackEnvelope*>(
        reaper::GetSetTrackSendInfo(source.Handle(), 0, 0, "P_ENV:<VOLENV", nullptr));
    EXPECT_EQ(reaper::CountTrackEnvelopes(source.Handle()), 0);

    // The command acts on the selected envelope, so this has to come first.
    reaper::SetCursorContext(2, envelope);
    RunCommand(40884);

    EXPECT_EQ(reaper::GetTrackEnvelopeByName(source.Handle(), "Send Volume"), envelope);
    // The send was made on the source, but its envelope is written with the destination, right
    // below the line of the receive.
    EXPECT_THAT(ChunkOf(destination.Handle()), HasSubstr("-1 ''\n<AUXVOLENV\n"));
}

} // namespace
} // namespace standin

namespace standin {
namespace {

/// The address of an effect inside the container at the top of a track that holds only it.
int InsideFirstContainer(int position)
{
    constexpr int kInsideContainers = 0x2000000;
    // Positions count from 1. The first 1 is the container's own place, and the step of 2 is the
    // number of effects at the top plus one. Position 1 gives 0x2000003 and position 2 gives
    // 0x2000005, so with more effects at the top the step would be wrong.
    return kInsideContainers + 1 + 2 * position;
}

TEST_F(StateChunkTest, ContainersNestAndEnvelopesStayWithTheirEffect)
{
    Track& track = AddTrack(project());
    MediaTrack* handle = track.Handle();
    // Values from -1000 downwards name the place to insert at, and -1000 is the first.
    ASSERT_EQ(reaper::TrackFX_AddByName(handle, "Container", false, -1000), 0);
    EXPECT_EQ(reaper::TrackFX_AddByName(handle, "ReaEQ (Cockos)", false, InsideFirstContainer(1)),
              InsideFirstContainer(1));
    TrackEnvelope* envelope = reaper::GetFXEnvelope(handle, InsideFirstContainer(1), 2, true);
    ASSERT_TRUE(envelope);
    EXPECT_LT(reaper::TrackFX_AddByName(handle, "No Such Effect", false, InsideFirstContainer(1)),
              0);

    // Takes position 1 and pushes the equaliser to 2, so its old address now means another effect.
    ASSERT_GE(reaper::TrackFX_AddByName(handle, "ReaComp (Cockos)", false, InsideFirstContainer(1)),
              0);
    char count[32]{};
    ASSERT_TRUE(
        reaper::TrackFX_GetNamedConfigParm(handle, 0, "container_count", count, sizeof count));
    // Two, and not three: the effect that could not be found left nothing behind.
    EXPECT_STREQ(count, "2");
    // The equaliser is second now, and its envelope went with it.
    const int equaliser = InsideFirstContainer(2);
    // The last argument forbids creating an envelope, so a match can only be the one made earlier.
    EXPECT_EQ(reaper::GetFXEnvelope(handle, equaliser, 2, false), envelope);

    const std::string chunk = ChunkOf(handle);
    EXPECT_THAT(chunk, HasSubstr("<CONTAINER Container"));
    EXPECT_EQ(reaper::GetSetObjectState(handle, chunk.c_str()), nullptr);
    char name[256]{};
    EXPECT_TRUE(reaper::TrackFX_GetFXName(handle, equaliser, name, sizeof name));
    EXPECT_STREQ(name, "VST: ReaEQ (Cockos)");
    EXPECT_TRUE(reaper::GetFXEnvelope(handle, equaliser, 2, false));
    // Reading the chunk back and writing it again changes nothing, identities included.
    EXPECT_EQ(ChunkOf(handle), chunk);
}

} // namespace
} // namespace standin
