/*
 * Writes and reads track text and state chunks through a test host, and opens an undo block across
 * a change of projects.
 */
#include "platform/reaper/properties.h"

#include "platform/reaper/edit_scopes.h"
#include "tests/support/host_test.h"

namespace orvik {
namespace {

using PropertiesTest = standin::HostTest;

TEST_F(PropertiesTest, LongTextsAndChunksAreReadWhole)
{
    MediaTrack* track = AddTrack(project()).Handle();
    const std::string note(300'000, 'x');
    SetText(track, "P_EXT:note", note);

    EXPECT_EQ(GetText(track, "P_EXT:note"), note);
    // A key that was never written reads as empty text.
    EXPECT_EQ(GetText(track, "P_EXT:absent"), "");
    EXPECT_THAT(ReadStateChunk(track).value_or(""), testing::EndsWith("\n>\n"));
}

TEST_F(PropertiesTest, AnUndoBlockEndsInTheProjectThatItBeganIn)
{
    standin::Project& first = project();
    {
        const UndoBlock undo{"Drag"};
        host.Projects().Add();
    }
    // Read after the inner scope, because the block closes in its destructor.
    EXPECT_EQ(first.undo.OpenBlocks(), 0);
}

} // namespace
} // namespace orvik
