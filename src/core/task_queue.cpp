/*
 * Collects tasks from any thread under a mutex and runs them in batches from a timer.
 */
#include "core/task_queue.h"

#include "base/until_unload.h"
#include "platform/reaper/boundary.h"
#include "platform/win32/timer.h"

#include <mutex>
#include <vector>

namespace orvik {
namespace {

constexpr std::chrono::milliseconds kPollInterval{10};

std::mutex g_MainThreadQueueMutex;
std::vector<std::function<void()>> g_MainThreadQueue;

std::vector<std::function<void()>> TakeWaitingTasks()
{
    const std::lock_guard lock{g_MainThreadQueueMutex};
    return std::exchange(g_MainThreadQueue, {});
}

struct QueueTimer {
    // The waiting tasks are destroyed after the lock is released, so destroying what they captured
    // does not happen under the mutex.
    ~QueueTimer() { TakeWaitingTasks(); }

    Timer timer{kPollInterval, "the task queue", RunQueuedTasks};
};

UntilUnload<QueueTimer> g_TaskTimer;

} // namespace

void InitTaskQueue(bool stop)
{
    if (stop)
        g_TaskTimer.Reset();
    else
        g_TaskTimer.GetOrCreate();
}

void PostToMainThread(std::function<void()> task)
{
    const std::lock_guard lock{g_MainThreadQueueMutex};
    g_MainThreadQueue.push_back(std::move(task));
}

void RunQueuedTasks()
{
    // The whole batch is taken out first, so no lock is held while a task runs. A task can
    // therefore post another, which waits for the next batch.
    for (const auto& task : TakeWaitingTasks())
        Guarded("a queued task", task);
}

} // namespace orvik
