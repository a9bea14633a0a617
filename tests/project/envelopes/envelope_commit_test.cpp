#include "model/project/project_text.h"
#include "project/envelopes/envelope_model.h"
#include "project/envelopes/envelope_registry.h"
#include "project/envelopes/envelope_state.h"
#include "tests/project/envelopes/point_matchers.h"
#include "tests/support/host_test.h"
#include "tests/support/paths.h"

namespace orvik {
namespace {

using namespace standin;
using testing::ElementsAre;

struct EnvelopeCommit : HostTest {
    Track& track = AddTrack(project());
};

// Compares an envelope with a snapshot taken before a commit. Times, values and tensions get a
// small tolerance because point text carries a limited number of decimals; shape, selection and
// signature must match exactly. The last point field is ignored.
void ExpectSameContents(const Envelope& after, const EnvelopeState& before)
{
    // A failed ASSERT leaves only this helper, which is enough to keep the loop below from
    // indexing past the end of the shorter list.
    ASSERT_EQ(after.points.size(), before.points.size());
    for (std::size_t index = 0; index < before.points.size(); ++index) {
        const EnvelopePoint& point = before.points[index];
        EXPECT_THAT(after.points[index],
                    testing::FieldsAre(testing::DoubleNear(point.time, 1e-9),
                                       testing::DoubleNear(point.value, 1e-8), point.shape,
                                       testing::DoubleNear(point.tension, 1e-7), point.selected,
                                       point.signature, testing::_));
    }
    EXPECT_EQ(after.automationItems.size(), before.automationItems.size());
    EXPECT_EQ(after.extensionKeys, before.extensionKeys);
    EXPECT_EQ(after.active, before.active);
    EXPECT_EQ(after.visible, before.visible);
}

// Gathers the envelopes of the master, then of the tracks, then of the takes. An item may have
// empty take slots, which are null and skipped.
std::vector<Envelope*> AllEnvelopes(const Project& project)
{
    std::vector<Envelope*> all = project.Master().PresentEnvelopes();
    const auto append = [&](const std::vector<Envelope*>& more) {
        all.insert(all.end(), more.begin(), more.end());
    };
    for (const auto& track : project.Tracks())
        append(track->PresentEnvelopes());
    for (const Item* item : project.Items()) {
        for (const auto& take : item->takes) {
            if (take)
                append(take->PresentEnvelopes());
        }
    }
    return all;
}

TEST_F(EnvelopeCommit, EnvelopesOfRealProjectsSurviveAForcedCommit)
{
    const auto files = ReferenceFiles("corpus/rpp", ".rpp");
    if (files.empty())
        GTEST_SKIP() << "no reference projects";

    int count = 0;
    for (const std::filesystem::path& file : files) {
        ASSERT_TRUE(ReadProjectText(project(), standin::ReadWholeFile(file).value()));
        for (const Envelope* envelope : AllEnvelopes(project())) {
            SCOPED_TRACE(file.filename().string() + envelope->openingLine);
            // The snapshot has to be a copy, since Commit changes the envelope it was taken from.
            const EnvelopeState before = *envelope;
            EXPECT_TRUE(EnvelopeModel{envelope->Handle()}.Commit(CommitMode::Force));
            ExpectSameContents(*envelope, before);
            ++count;
        }
    }
    // Without this the test would pass on projects that contain no envelopes at all.
    EXPECT_GT(count, 0);
}

TEST_F(EnvelopeCommit, HidingAndShowingKeepsEverythingElse)
{
    // Two points share the time 2.0, so a commit that sorted or matched points by time alone could
    // swap or merge them. The Bezier point also carries tension and selection.
    const std::vector<EnvelopePoint> points{
        {1.0, 0.5}, {2.0, 0.25, point_shape::kBezier, -0.3, true}, {2.0, 1.5}};
    Envelope& faderScaled = AddEnvelope(track, "<VOLENV2", points);
    faderScaled.volumeType = 1;
    Envelope& send = AddEnvelope(AddSend(track, AddTrack(project())), "<VOLENV", points);
    send.volumeType = 0;
    Take& take = *AddAudioItem(track, 10.0, 10.0).ActiveTake();
    take.playrate = 2.0;

    for (Envelope* envelope : {&faderScaled, &send, &AddEnvelope(take, "<VOLENV", points)}) {
        SCOPED_TRACE(envelope->openingLine);
        AddAutomationItem(*envelope, 4.0, 1.0);
        envelope->extensionKeys["mZ"] = "V";
        const EnvelopeState before = *envelope;
        for (const bool visible : {false, true}) {
            EnvelopeModel original{envelope->Handle()};
            original.SetVisible(visible);
            // The pending visibility change has to travel with the assignment: the edited model is
            // never committed, only its copy is.
            EnvelopeModel copy;
            copy = original;
            EXPECT_TRUE(copy.Commit());
            EXPECT_EQ(GetEnvelopeVisFlags(envelope->Handle()).visible, visible);
        }
        // The loop ends with the envelope shown again, so the visible flag is back at its value in
        // the snapshot too.
        ExpectSameContents(*envelope, before);
    }
    // The type was set to 0 above, so the commits do change it for the send; it is not among the
    // contents compared by the helper.
    EXPECT_EQ(send.volumeType, 1);
}

TEST_F(EnvelopeCommit, TheHostEndsWithTheModelsPoints)
{
    Envelope& pan = AddEnvelope(track, "<PANENV2", {{1.0, 0.1}, {3.0, 0.3}});
    EnvelopeModel model{pan.Handle()};
    // A model that was loaded and not edited has nothing to write.
    EXPECT_FALSE(model.Commit());

    // These points reach the host after the model was loaded, so the model knows nothing of them.
    // The commit must remove them, including the second point at 3.0.
    for (const double time : {3.0, 5.0, 9.0})
        pan.InsertPoint({time, -1.0});
    // Index 99 lies far past the end, yet the point lands between 1.0 and 3.0, because its time
    // decides the position.
    model.InsertPoint(99, {.time = 2.0, .value = 0.2});
    EXPECT_TRUE(model.Commit());
    EXPECT_THAT(TimesOf(pan), AreNear({1.0, 2.0, 3.0}));
    EXPECT_THAT(ValuesOf(pan), AreNear({0.1, 0.2, 0.3}));
    EXPECT_FALSE(model.Commit());
}

TEST_F(EnvelopeCommit, OnlyForceOverridesTheLock)
{
    Envelope& pan = AddEnvelope(track, "<PANENV2", {{1.0, 0.1}});
    Envelope& takePan = AddEnvelope(*AddAudioItem(track, 0.0, 1.0).ActiveTake(), "<PANENV", {});
    host.config.Set("projsellock", 0x4004);
    host.config.Set("envclicksegmode", 0x41);
    host.config.Set("pooledenvs", 0xD);
    // The same lock setting applies to the track's envelope but leaves the take's envelope free.
    EXPECT_FALSE(EnvelopeModel{takePan.Handle()}.IsLocked());

    EnvelopeModel model{pan.Handle()};
    model.SetPoint(0, {.value = 0.7});
    // The refused commit comes first and must not discard the edit: the forced one then writes 0.7
    // from the same model. Both settings must read the same after either attempt, whether or not
    // anything was written.
    for (const CommitMode mode : {CommitMode::IfChanged, CommitMode::Force}) {
        const bool forced = mode == CommitMode::Force;
        EXPECT_EQ(model.Commit(mode), forced);
        EXPECT_THAT(ValuesOf(pan), AreNear({forced ? 0.7 : 0.1}));
        EXPECT_EQ(host.config.Get("envclicksegmode"), 0x41);
        EXPECT_EQ(host.config.Get("pooledenvs"), 0xD);
    }
}

TEST_F(EnvelopeCommit, AHeaderOfUnknownKindIsNotWrittenButItsPointsCanBe)
{
    Envelope& envelope = AddEnvelope(track, "<PANENV2", {{1.0, 0.1}, {2.0, 0.2}});
    envelope.openingLine = "<NEWENV";
    const auto revision = envelope.revision;

    EnvelopeModel model{envelope.Handle()};
    model.SetPoint(1, {.value = 0.9});
    // A forced commit is refused as a whole here: the unchanged revision shows that not even the
    // points were touched. The plain commit below still writes the edited point.
    EXPECT_FALSE(model.Commit(CommitMode::Force));
    EXPECT_EQ(envelope.revision, revision);
    EXPECT_TRUE(model.Commit());
    EXPECT_THAT(ValuesOf(envelope), AreNear({0.1, 0.9}));
}

TEST_F(EnvelopeCommit, TheTempoMapKeepsItsSignaturesAndGainsNoMarker)
{
    // Forcing a commit on a project without tempo markers must succeed and still leave the count
    // at zero.
    ASSERT_TRUE(EnvelopeModel{GetTempoMapEnvelope()}.Commit(CommitMode::Force));
    EXPECT_EQ(reaper::CountTempoTimeSigMarkers(nullptr), 0);

    // Index -1 asks the host for a new marker rather than a change to an existing one.
    reaper::SetTempoTimeSigMarker(nullptr, -1, 0.0, -1, -1, 120.0, 4, 4, false);
    reaper::SetTempoTimeSigMarker(nullptr, -1, 4.0, -1, -1, 90.0, 7, 8, false);
    EnvelopeModel model{GetTempoMapEnvelope()};
    model.SetPoint(1, {.value = 100.0});
    ASSERT_TRUE(model.Commit());

    double bpm = 0.0;
    int numerator = 0;
    reaper::GetTempoTimeSigMarker(nullptr, 1, nullptr, nullptr, nullptr, &bpm, &numerator, nullptr,
                                  nullptr);
    EXPECT_EQ(bpm, 100.0);
    // The edit replaced only the value, so the 7/8 signature of that marker has to come through
    // the commit.
    EXPECT_EQ(numerator, 7);
}

TEST_F(EnvelopeCommit, RemovingAnEnvelopeLeavesItsTrackAsItWas)
{
    Envelope& volume = AddEnvelope(track, "<VOLENV2", {{0.0, 1.0}});
    Envelope& pan = AddEnvelope(track, "<PANENV2", {{0.0, 0.0}});
    const Guid identity = track.guid;
    EXPECT_TRUE(EnvelopeModel{volume.Handle()}.RemoveFromTrack());
    EXPECT_THAT(track.PresentEnvelopes(), ElementsAre(&pan));
    EXPECT_EQ(track.guid, identity);

    // The block of a send's envelope lies in the chunk of the receiving track, which loses it.
    Track& bus = AddTrack(project());
    const Envelope& send = AddEnvelope(AddSend(track, bus), "<VOLENV", {{0.0, 1.0}});
    const Guid busIdentity = bus.guid;
    EXPECT_TRUE(EnvelopeModel{send.Handle()}.RemoveFromTrack());
    // The envelope is looked up again rather than read through the old reference. Either no object
    // or one that is no longer present counts as removed.
    const Envelope* left = track.sends.at(0)->EnvelopeFor("<VOLENV");
    EXPECT_TRUE(!left || !left->IsPresent());
    EXPECT_EQ(bus.guid, busIdentity);
}

TEST_F(EnvelopeCommit, AModelThatOutlivesItsEnvelopeTouchesNothing)
{
    Take& take = *AddAudioItem(track, 0.0, 4.0).ActiveTake();
    TrackEnvelope* const handles[] = {AddEnvelope(track, "<PANENV2", {{1.0, 0.1}}).Handle(),
                                      AddEnvelope(take, "<PANENV", {{1.0, 0.1}}).Handle()};
    // The registry owns these models. They are used through raw pointers after the track is
    // removed, so their entries must outlive that removal.
    std::vector<EnvelopeModel*> models;
    for (TrackEnvelope* handle : handles) {
        RegisterEnvelopeModel(handle);
        models.push_back(FindRegisteredEnvelopeModel(handle));
        models.back()->BeginSegmentDrag(2.0);
        models.back()->SetDragState(DragState::Dragging);
    }
    EXPECT_TRUE(IsEnvelopeDragActive());
    project().RemoveTrack(track);
    // Both models were left in the middle of a drag. A dead envelope must not keep the drag
    // active, or whatever waits for its end would wait forever.
    EXPECT_FALSE(IsEnvelopeDragActive());

    // Edits without a result must simply do nothing, and the rest must report failure or an empty
    // answer instead of using the dead handle.
    for (EnvelopeModel* model : models) {
        model->SetSegmentMode(true);
        model->DragVertically(0.1);
        model->SetVisible(false);
        EXPECT_FALSE(model->Commit(CommitMode::Force));
        EXPECT_FALSE(model->AddAreaEdgePoints({1.0, 2.0}));
        EXPECT_FALSE(model->RemoveFromTrack());
        EXPECT_FALSE(model->IsInOwnLane());
        EXPECT_EQ(model->GetTrack(), nullptr);
        EXPECT_EQ(model->GetSendIndex(), std::nullopt);
        EXPECT_EQ(model->FindNearestPoint(1.0), std::nullopt);
    }
    EXPECT_EQ(FindRegisteredEnvelopeModel(handles[0]), nullptr);
    EXPECT_EQ(EnvelopeModel{handles[1]}.CountPoints(), 0);
}

} // namespace
} // namespace orvik
