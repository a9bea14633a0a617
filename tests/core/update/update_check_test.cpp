/*
 * Runs the update check against a local web server and a simulated host, from the download to the
 * prompt and the stamp that spaces out later checks. Check serves one body and returns the request
 * that arrived, so an empty result means that the server was never asked. The prompt comes later,
 * from a timer, once the host has been quiet and the user idle for long enough; tests bring that
 * about with Wait, Tick and g_IdleTime.
 */
#include "core/update/update_check.h"

#include "base/until_unload.h"
#include "core/update/check_stamp.h"
#include "core/update/distribution.h"
#include "core/update/versions.h"
#include "platform/win32/download.h"
#include "tests/core/update/loopback_server.h"
#include "tests/support/window_test.h"

namespace orvik {
namespace {

using namespace std::chrono_literals;
using standin::Button;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Ending = LoopbackServer::Ending;

constexpr const char* kNewerVersionFile = "#define ORVIK_VERSION_STR \"2,5,0,1\\0\"\r\n";

// The callback given to the check reads this on each call, so a test can change the idle time
// after the check has begun.
std::chrono::milliseconds g_IdleTime = 5s;

class UpdateCheckTest : public standin::WindowTest {
protected:
    // Runs before the base fixture is torn down, so installed objects go while the host they were
    // installed in still exists.
    ~UpdateCheckTest() override { DropInstalledObjects(); }

    /// Returns the request that the server got.
    std::string Check(std::string body, Ending ending = Ending::Close)
    {
        LoopbackServer server{std::move(body), ending};
        CheckForUpdateAt(server.Address(), [] { return g_IdleTime; });
        return server.Request();
    }

    void SetStamp(std::string_view text)
    {
        host.extensionState.Set("Orvik_extension", "last_update_check", text);
    }

    // Compares the stamp with the present time plus the given seconds. A minute of slack covers
    // slow runs.
    void ExpectStampFromNow(double seconds)
    {
        const std::string stamp = host.extensionState.Get("Orvik_extension", "last_update_check");
        EXPECT_NEAR(std::stod(stamp) - std::time(nullptr), seconds, 60);
    }
};

TEST(Versions, CompareNumberByNumber)
{
    // Compared as text, "2,10" would sort before "2,5"; as numbers 10 beats 5. A fifth number
    // makes a version newer when the first four are equal.
    const std::pair<const char*, bool> cases[] = {
        {"2,5,0,0\\0", false}, {"2,5,0,1\\0", true}, {"2,6", true},
        {"2,10", true},        {"2,4,9,9", false},   {"3,,0", true},
        {"2,5,0,0,1", true},   {"x,9", false},       {"", false},
    };
    for (const auto& [version, isNewer] : cases)
        EXPECT_EQ(IsVersionNewer(ParseVersionNumbers(version), {{2, 5, 0, 0}}), isNewer) << version;
}

TEST_F(UpdateCheckTest, OffersANewerVersionAtAQuietMomentAndHandsOverToReaPack)
{
    WriteResourceFile("UserPlugins/reaper_reapack-x64.dll", "");
    const int synchronize =
        host.registrations.Register("command_id", const_cast<char*>("REAPACK_SYNC"));
    EXPECT_THAT(Check(kNewerVersionFile), HasSubstr("User-Agent: OrvikUpdateCheck/1.0"));
    ExpectStampFromNow(0);

    // Two things hold the prompt back in turn: the transport plays while the wait goes from 29.9
    // to 30.9, and then the idle time is one millisecond short of five seconds.
    Wait(29.9);
    host.transport.Play();
    Wait(1);
    host.transport.Stop();
    g_IdleTime = 4999ms;
    Tick();
    EXPECT_THAT(host.boxes.Shown(), IsEmpty());

    g_IdleTime = 5s;
    host.boxes.Answer(Button::Yes);
    Wait(31);
    EXPECT_THAT(
        host.boxes.Shown(),
        ElementsAre(testing::FieldsAre(
            "Orvik Extension Update",
            "A new version (2.5.0.1) is available. Would you like to update?", Button::Yes)));
    EXPECT_THAT(host.commands.Log(), ElementsAre(synchronize));
    // 604800 seconds are seven days, so the stamp lies a week ahead. As the next check waits until
    // a stamp is three days old, it comes ten days from now.
    ExpectStampFromNow(604800);
    EXPECT_EQ(host.registrations.Count("timer"), 0U);
}

TEST_F(UpdateCheckTest, NoAsksAgainSoonerThanYesWithoutReaPack)
{
    // A refusal stamps the present, so the question may return after three days. Agreeing stamps a
    // week ahead even though ReaPack is missing and only a notice can follow.
    host.boxes.Answer(Button::No);
    ShowUpdatePrompt("3.0");
    ExpectStampFromNow(0);

    host.boxes.Answer(Button::Yes);
    ShowUpdatePrompt("3.0");
    ExpectStampFromNow(604800);
    EXPECT_THAT(host.boxes.Shown().back().text, HasSubstr("ReaPack is not installed"));
}

TEST_F(UpdateCheckTest, AsksAtMostEveryThreeDays)
{
    const std::int64_t now = std::time(nullptr);
    // 259200 seconds are exactly three days, and that age already allows a check. Cut to 32 bits,
    // 4294967396 would become 100, a very old stamp, and wrongly allow one; in full it lies in the
    // future.
    const std::pair<std::string, bool> cases[] = {
        {std::to_string(now - 100), false},
        {std::to_string(now - 259200), true},
        {"4294967396", false}, // 100, in 32 bits
        {"soon", true},
        {"0", true},
    };
    for (const auto& [stamp, asks] : cases) {
        SetStamp(stamp);
        EXPECT_EQ(!Check("").empty(), asks) << stamp;
    }
}

TEST_F(UpdateCheckTest, ABuildWithoutAWebHostNeverChecks)
{
    CheckForUpdateAt("", [] { return g_IdleTime; });
    EXPECT_EQ(host.extensionState.Find("Orvik_extension", "last_update_check"), nullptr);
    EXPECT_EQ(host.registrations.Count("timer"), 0U);
}

TEST_F(UpdateCheckTest, AnAnswerWithoutANewerVersionEndsTheCheckQuietly)
{
    // In turn: the version already running, no text, bytes with a zero among them (hence the
    // explicit length 5), a quoted number before the marker with an unclosed one after it, a newer
    // version behind 64 KiB of blanks, and an answer that never ends.
    const std::pair<std::string, Ending> cases[] = {
        {"ORVIK_VERSION_STR \"" + std::string{GetOwnVersion()} + "\\0\"", Ending::Close},
        {"", Ending::Close},
        {std::string{"\xFF\0\"9\"", 5}, Ending::Close},
        {"\"9\" ORVIK_VERSION_STR \"9", Ending::Close},
        {std::string(64 * 1024, ' ') + kNewerVersionFile, Ending::Close},
        {"", Ending::Flood},
    };
    for (const auto& [body, ending] : cases) {
        // An old stamp lets every case check; the fresh one left by the case before would block
        // it.
        SetStamp("1");
        EXPECT_NE(Check(body, ending), "");
        ExpectStampFromNow(0);
        EXPECT_EQ(host.registrations.Count("timer"), 0U) << body.substr(0, 40);
    }
    EXPECT_THAT(host.boxes.Shown(), IsEmpty());
    EXPECT_EQ(host.console, "");
}

TEST(Download, GivesUpOnAServerThatTrickles)
{
    // One blank every 50 ms would need about 50 seconds to reach 1000 bytes. A body well below
    // that shows that the two-second timeout ended the download, and what had arrived by then is
    // still returned.
    const LoopbackServer server{"start", Ending::Trickle};
    const auto body = Download(
        {.address = server.Address(), .userAgent = "test", .timeout = 2s, .maxBytes = 1000});
    ASSERT_TRUE(body);
    EXPECT_THAT(*body, testing::StartsWith("start"));
    EXPECT_LT(body->size(), 1000U);
}

} // namespace
} // namespace orvik
