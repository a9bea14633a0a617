#pragma once

#include "base/scope.h"

#include <memory>

namespace orvik {

/// Work that a worker thread runs once.
class IParallelTask : Pinned {
public:
    virtual ~IParallelTask() = default;
    virtual void run() = 0;
};

/// Runs the task, then lets it go.
void RunParallelTask(std::shared_ptr<IParallelTask> task);

/// Renders each selected item's active take through a host pitch shifter into "out_N.wav" in the
/// project folder, all items at once on worker threads, and prints how long that took.
void ParallelPitchRenderTest();

} // namespace orvik
