/*
 * Times the delayed check that follows a resize of the arrange view, with a real clock and a
 * pumped message loop. The callbacks count into a local variable, so the tests end by dropping
 * whatever may still hold them.
 */
#include "arrange/arrange_overlay.h"
#include "base/until_unload.h"
#include "core/task_queue.h"
#include "gui/message_loop.h"
#include "tests/support/window_test.h"

#include <chrono>

namespace orvik {
namespace {

using namespace standin;
using ScaleCheckWorker = WindowTest;

TEST_F(ScaleCheckWorker, ABurstOfResizesGivesOneCheckTwoSecondsLater)
{
    InitTaskQueue(false);
    int checks = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int resize = 0; resize < 10; ++resize)
        OnArrangeResized([&] { ++checks; });

    EXPECT_TRUE(PumpUntil([&] { return checks > 0; }, std::chrono::seconds{5}));
    // The limit lies 100 ms below two seconds to allow for timer tolerance.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds{1900});
    // Pumping on gives a second check from the same burst time to show itself.
    PumpUntil([] { return false; }, std::chrono::milliseconds{300});
    EXPECT_EQ(checks, 1);

    OnArrangeResized([&] { ++checks; });
    DropInstalledObjects();
    PumpUntil([] { return false; }, std::chrono::milliseconds{100});
    EXPECT_EQ(checks, 1);
}

TEST_F(ScaleCheckWorker, AWaitThatNoResizeAskedForEndsWithoutACheck)
{
    InitTaskQueue(false);
    int checks = 0;
    StartScaleCheckWorker([&] { ++checks; });
    PumpUntil([] { return false; }, std::chrono::milliseconds{2300});
    EXPECT_EQ(checks, 0);

    // Here a resize arrives during the wait, so the check does come.
    StartScaleCheckWorker([&] { ++checks; });
    OnArrangeResized([&] { ++checks; });
    EXPECT_TRUE(PumpUntil([&] { return checks > 0; }, std::chrono::seconds{5}));
    DropInstalledObjects();
}

} // namespace
} // namespace orvik
