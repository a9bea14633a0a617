/*
 * New envelopes start as text built from the user's preferences and are inserted into the chunk of
 * a track, send, hardware output or effect. The result is a ghost: visible, inactive, and holding
 * a single point with the current value. The create functions return true when they insert a ghost
 * or show a hidden envelope, and false when there is nothing to do or the target does not exist.
 * Deletion goes the other way and may only take envelopes that still look like ghosts.
 */
#include "project/envelopes/envelope_creation.h"

#include "model/project/project_text.h"
#include "project/envelopes/default_envelopes.h"
#include "project/envelopes/ghost_envelopes.h"
#include "tests/support/host_test.h"
#include "tests/support/paths.h"

namespace orvik {
namespace {

using standin::Envelope;
using standin::FindEnvelope;
using standin::Track;

class EnvelopeCreation : public standin::HostTest {
protected:
    // Searches anew on each call, because the envelope does not exist until a test creates it. The
    // result can be null.
    Envelope* Volume() { return FindEnvelope(track.envelopes, "<VOLENV2"); }

    Track& track = AddTrack(project(), "Track");
};

TEST_F(EnvelopeCreation, DefaultBlocksFollowThePreferences)
{
    struct Case {
        int envlanes, defautomode, defenvs, volenvrange;
        EnvelopeType kind;
        const char* expected;
    };
    // Each case ties a setting to a part of the block. envlanes fills the second VIS number, and
    // 0x200 in defautomode turns ARM from 1 to 0. The default shape is the part of defenvs above
    // the low 16 bits: 0x50000 gives 5, and -0x10000 gives -1, so the sign must survive the shift.
    // The shape is repeated on the point line, and volenvrange 2 adds the VOLTYPE line.
    const Case cases[] = {
        {0, 0, 0, 0, EnvelopeType::Volume,
         "<VOLENV2\nACT 0\nVIS 1 0 1\nLANEHEIGHT 0 0\nARM 1\nDEFSHAPE 0 -1 -1\n"
         "PT 0.00000000 1.00000000 0\n>\n"},
        {1, 0x200, 0x50000, 2, EnvelopeType::Pan,
         "<PANENV2\nACT 0\nVIS 1 1 1\nLANEHEIGHT 0 0\nARM 0\nDEFSHAPE 5 -1 -1\nVOLTYPE 1\n"
         "PT 0.00000000 1.00000000 5\n>\n"},
        {0, 0, -0x10000, 0, EnvelopeType::Volume,
         "<VOLENV2\nACT 0\nVIS 1 0 1\nLANEHEIGHT 0 0\nARM 1\nDEFSHAPE -1 -1 -1\n"
         "PT 0.00000000 1.00000000 -1\n>\n"},
    };
    for (const Case& c : cases) {
        host.config.Set("envlanes", c.envlanes);
        host.config.Set("defautomode", c.defautomode);
        host.config.Set("defenvs", c.defenvs);
        host.config.Set("volenvrange", c.volenvrange);
        EXPECT_EQ(BuildTrackVolPanEnvelopeChunk(c.kind, 1.0), c.expected);
    }
    // Kinds that a builder does not support give an empty string, not a block with a guessed name.
    EXPECT_EQ(BuildTrackVolPanEnvelopeChunk(EnvelopeType::Pitch, 1.0), "");
    EXPECT_EQ(BuildSendEnvelopeChunk(EnvelopeType::Pitch, 1.0, false), "");
    // The last case above left defenvs at a shape of -1, yet a mute envelope gets shape 1 whatever
    // the preference says. The final argument selects the HW name.
    EXPECT_THAT(BuildSendEnvelopeChunk(EnvelopeType::Mute, -0.5, true),
                testing::AllOf(testing::StartsWith("<HWMUTEENV\n"),
                               testing::HasSubstr("DEFSHAPE 1 -1 -1\n"),
                               testing::HasSubstr("PT 0.00000000 -0.50000000 1\n")));
}

TEST_F(EnvelopeCreation, AGhostIsInsertedOnceAndAHiddenEnvelopeShown)
{
    track.SetVolume(0.5);
    EXPECT_TRUE(CreateTrackVolPanEnvelope(track.Handle(), true));
    ASSERT_TRUE(Volume() && Volume()->IsPresent());
    EXPECT_TRUE(Volume()->visible);
    EXPECT_FALSE(Volume()->active);
    ASSERT_EQ(Volume()->points.size(), 1U);
    EXPECT_DOUBLE_EQ(Volume()->points[0].value, 0.5);
    // The envelope is already visible, so a second request changes nothing and returns false.
    EXPECT_FALSE(CreateTrackVolPanEnvelope(track.Handle(), true));

    // Behind the hardware outputs, the block no longer follows "MAINSEND" directly.
    Track& other = AddTrack(project());
    AddHardwareOutput(other);
    Envelope& hidden =
        AddEnvelope(other, "<VOLENV2", {{.time = 0, .value = 1}, {.time = 1, .value = 0.1}});
    hidden.visible = false;
    hidden.Changed();
    const standin::Guid guid = hidden.guid;
    const std::size_t envelopes = other.PresentEnvelopes().size();

    EXPECT_TRUE(CreateTrackVolPanEnvelope(other.Handle(), true));
    // The same count, identity and two points show that the hidden envelope was reused, not
    // replaced by a ghost with one point.
    EXPECT_EQ(other.PresentEnvelopes().size(), envelopes);
    Envelope* shown = FindEnvelope(other.envelopes, "<VOLENV2");
    EXPECT_TRUE(shown->visible && shown->guid == guid && shown->points.size() == 2);
}

TEST_F(EnvelopeCreation, SendsAndOutputsGetTheirOwnBlocks)
{
    Track& bus = AddTrack(project());
    AddHardwareOutput(track);
    AddSend(track, bus, 0.5).pan = 0.3;
    project().Changed();
    // Writing a chunk makes the sends anew.
    const auto send = [&] { return track.sends.at(0); };

    // Hardware outputs come before sends in the index: with one output, 0 is the output and 1 is
    // the track's first send.
    EXPECT_TRUE(CreateSendEnvelope(track.Handle(), 0, EnvelopeType::Volume));
    EXPECT_TRUE(track.hardwareOutputs.at(0)->EnvelopeFor("<VOLENV")->IsPresent());
    // The lookup yields an object even when the envelope is absent, so IsPresent tells the two
    // apart.
    EXPECT_FALSE(send()->EnvelopeFor("<VOLENV")->IsPresent());

    EXPECT_TRUE(CreateSendEnvelope(track.Handle(), 1, EnvelopeType::Pan));
    const Envelope* pan = send()->EnvelopeFor("<PANENV");
    ASSERT_TRUE(pan->IsPresent() && pan->points.size() == 1);
    // The envelope stores pan with the opposite sign: a send panned to 0.3 gets a point at -0.3.
    // The send's own pan then returns to 0, so the offset is not applied twice.
    EXPECT_DOUBLE_EQ(pan->points[0].value, -0.3);
    EXPECT_DOUBLE_EQ(send()->pan, 0.0) << "trimmed by the default preference";
    EXPECT_FALSE(CreateSendEnvelope(track.Handle(), 1, EnvelopeType::Pan));
    // With one output and one send the valid indices are 0 and 1, so 2 must be refused.
    EXPECT_FALSE(CreateSendEnvelope(track.Handle(), 2, EnvelopeType::Volume));
}

TEST_F(EnvelopeCreation, ARealSendKeepsItsEnvelopeAndGetsAPanGhostBesideIt)
{
    const auto file = standin::ReferencePath("corpus/rpp/r6-send-envelope.rpp");
    const std::optional<std::string> text = standin::ReadWholeFile(file);
    if (!text)
        GTEST_SKIP() << "no reference project";
    ASSERT_TRUE(ReadProjectText(project(), *text));
    Track& sender = *project().Tracks().at(0);
    const auto send = [&] { return sender.sends.at(0); };
    // The count is taken first because creating the pan envelope rewrites the chunk that also
    // holds the volume envelope.
    const std::size_t points = send()->EnvelopeFor("<VOLENV")->points.size();

    // The existing volume envelope is refused and must keep its points and stay active. Only the
    // new pan envelope is inactive.
    EXPECT_FALSE(CreateSendEnvelope(sender.Handle(), 0, EnvelopeType::Volume));
    EXPECT_TRUE(CreateSendEnvelope(sender.Handle(), 0, EnvelopeType::Pan));
    EXPECT_EQ(send()->EnvelopeFor("<VOLENV")->points.size(), points);
    EXPECT_TRUE(send()->EnvelopeFor("<VOLENV")->active);
    const Envelope* pan = send()->EnvelopeFor("<PANENV");
    EXPECT_TRUE(pan->IsPresent() && pan->visible && !pan->active);
}

TEST_F(EnvelopeCreation, AnEffectParameterGetsItsGhostWithTheParametersRange)
{
    // The second parameter is used, with a range unlike the first, so taking the wrong index would
    // show in the envelope's parameter number.
    AddEffect(
        track, "Gain",
        {{.name = "Level", .value = 0.25}, {.name = "Drive", .value = 3, .range = {0, 10, 5}}});
    EXPECT_TRUE(CreateFxParamEnvelope(track.Handle(), 0, 1, 3.0));
    const Envelope* drive = track.effects.effects[0]->FindParameterEnvelope(1);
    ASSERT_TRUE(drive && drive->IsPresent());
    EXPECT_EQ(drive->Parameter(), 1);
    EXPECT_DOUBLE_EQ(drive->points.at(0).value, 3.0);
    EXPECT_FALSE(CreateFxParamEnvelope(track.Handle(), 0, 1, 3.0));
    // There is no effect at index 4, so nothing can be created.
    EXPECT_FALSE(CreateFxParamEnvelope(track.Handle(), 4, 1, 3.0));
}

TEST_F(EnvelopeCreation, OnlyGhostsAreDeleted)
{
    AddEnvelope(track, "<VOLENV2", {{.time = 0, .value = 1}});
    AddEnvelope(track, "<PANENV2", {{.time = 0, .value = 0}});
    AddEnvelope(track, "<WIDTHENV2", {{.time = 0, .value = 1}});
    AddEnvelope(track, "<MUTEENV", {{.time = 0, .value = 1}, {.time = 1, .value = 0}});
    // This envelope has a single point like a ghost, but its automation item is content that
    // deletion would lose.
    Envelope& pooled = AddEnvelope(track, "<VOLENV", {{.time = 0, .value = 1}});
    AddAutomationItem(pooled, 0, 1);
    // Every envelope is made visible and inactive first, so that each survivor is kept for one
    // reason of its own: width is hidden, mute has two points, and "<VOLENV" has an automation
    // item.
    for (Envelope* envelope : track.PresentEnvelopes())
        envelope->active = false, envelope->visible = true, envelope->Changed();
    FindEnvelope(track.envelopes, "<WIDTHENV2")->visible = false;

    Orvik_DeleteGhostEnv();
    std::vector<std::string> kept;
    for (const Envelope* envelope : track.PresentEnvelopes())
        kept.emplace_back(envelope->Keyword());
    EXPECT_THAT(kept, testing::UnorderedElementsAre("<WIDTHENV2", "<VOLENV", "<MUTEENV"));
    // Two envelopes are deleted, but the user gets a single undo step.
    EXPECT_THAT(project().undo.Descriptions(), testing::ElementsAre("DeleteGhostEnv"));
}

} // namespace
} // namespace orvik
