/*
 * Checks that posted work runs on the main thread, even when nested, and that stopping the queue
 * discards what waits.
 */
#include "core/task_queue.h"

#include "tests/support/window_test.h"

#include <thread>

namespace orvik {
namespace {

using TaskQueueTest = standin::WindowTest;

TEST_F(TaskQueueTest, RunsTasksFromAnyThreadThatThemselvesPostAndPump)
{
    InitTaskQueue(/*stop=*/false);
    DWORD ranOn = 0;
    // The thread is joined before anything pumps, so a post that waited for its task to finish
    // would hang here.
    std::jthread{[&] {
        PostToMainThread([&] {
            PostToMainThread([&] { ranOn = GetCurrentThreadId(); });
            standin::PumpUntil([&] { return ranOn != 0; });
        });
    }}.join();

    EXPECT_TRUE(standin::PumpUntil([&] { return ranOn != 0; }));
    EXPECT_EQ(ranOn, GetCurrentThreadId());
}

TEST_F(TaskQueueTest, StoppingDropsWhatIsWaiting)
{
    InitTaskQueue(/*stop=*/false);
    PostToMainThread([] { ADD_FAILURE(); });
    InitTaskQueue(/*stop=*/true);
    RunQueuedTasks();
}

} // namespace
} // namespace orvik
