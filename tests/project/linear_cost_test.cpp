#include "core/actions.h"
#include "project/envelopes/envelope_toggles.h"
#include "project/tracks/project_commands.h"
#include "project/tracks/track_styling.h"
#include "tests/support/host_test.h"

#include <functional>

namespace orvik {
namespace {

/// What the project-wide passes ask of the host grows with the project, and no faster.
class LinearCost : public standin::HostTest {
protected:
    /// Each track gets five items whose takes have two envelopes, one of them shown.
    void Build(int tracks)
    {
        for (int index = 0; index < tracks; ++index) {
            standin::Track& track = AddTrack(project(), index % 3 == 0 ? "Bass" : "Keys");
            if (track.index < 2)
                track.extensionKeys["ISND"] = "1";
            for (int item = 0; item < 5; ++item) {
                standin::Take& take = *AddAudioItem(track, item * 2.0, 1.0).takes.at(0);
                AddEnvelope(take, "<VOLENV", {{.time = 0, .value = 1}});
                AddEnvelope(take, "<PANENV", {{.time = 0, .value = 0}}).visible = false;
            }
        }
        project().Changed();
    }

    std::uint64_t CallsOf(const std::function<void()>& pass)
    {
        const std::uint64_t before = host.calls.Count();
        pass();
        return host.calls.Count() - before;
    }

    /// The cost of a second run, once the first has set the project up.
    double GrowthOf(const std::function<void()>& pass)
    {
        Build(200);
        pass();
        const auto small = static_cast<double>(CallsOf(pass));
        Build(200);
        pass();
        return static_cast<double>(CallsOf(pass)) / small;
    }
};

TEST_F(LinearCost, VisibilityRefresh)
{
    EXPECT_LE(GrowthOf(RefreshEnvelopeVisibility), 2.2);
}

TEST_F(LinearCost, TrackStyling)
{
    EXPECT_LE(GrowthOf(ApplyTrackRoleStyles), 2.2);
}

TEST_F(LinearCost, SendsToMarkedTracks)
{
    EXPECT_LE(GrowthOf(CreateMarkedSend), 2.2);
}

} // namespace
} // namespace orvik
