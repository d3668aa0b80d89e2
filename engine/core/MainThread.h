#pragma once

#include <functional>

namespace nivaro {

/// Queues `function` for the engine's thread, which runs it late in its next frame. Safe from any thread.
void runOnMainThread(std::function<void()> function);

/// Runs what was queued, in order. Whatever those functions queue waits for the next call.
void runQueuedFunctions();

/// Runs `work` on a thread of its own. It hands its result back with `runOnMainThread`.
void runOnWorker(std::function<void()> work);

/// Returns when no worker is running any more.
void waitForWorkers();

/// From now on workers start only inside `waitForWorkers`, one after the other, so that a run can be repeated exactly.
void holdWorkers();

} // namespace nivaro
