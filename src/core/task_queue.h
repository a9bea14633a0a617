#pragma once

#include <functional>

namespace orvik {

/// Starts the timer that runs the queue, or with `stop` ends it and drops the waiting tasks.
/// Unloading stops it too. Interface thread only.
void InitTaskQueue(bool stop);

/// Has the task run on the interface thread, after those posted before it. Any thread may call.
void PostToMainThread(std::function<void()> task);

/// Runs the tasks that are waiting now. They may post others and may pump messages.
void RunQueuedTasks();

} // namespace orvik
