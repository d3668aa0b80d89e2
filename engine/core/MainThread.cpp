/*
 * Passes work between threads: workers run as futures, and functions queued from any thread run in
 * whichever thread calls runQueuedFunctions. One shared Threads object guards both lists with a
 * mutex. Lists are emptied under the lock but run outside it, so running functions can queue or
 * start more without deadlock.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Services.h"

#include <future>
#include <thread>
#include <utility>
#include <vector>

namespace nivaro {
namespace {

class Threads {
public:
    ~Threads() { waitForWorkers(); }

    void queue(std::function<void()> function) {
        const std::lock_guard lock(mutex);
        queued.push_back(std::move(function));
    }

    void runQueued() {
        for (const auto& function : take(queued))
            function();
    }

    void startWorker(std::function<void()> work) {
        const std::lock_guard lock(mutex);
        if (holding) {
            // A deferred future runs only when waitForWorkers calls get, and the inner thread
            // still gives the work a thread of its own.
            workers.push_back(
                std::async(std::launch::deferred, [work = std::move(work)] { std::thread(work).join(); }));
            return;
        }
        // Only finished workers are dropped: destroying the future of a running one would block
        // here with the mutex held.
        std::erase_if(workers, [](const std::future<void>& worker) {
            return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        workers.push_back(std::async(std::launch::async, std::move(work)));
    }

    void waitForWorkers() {
        // A worker may start another.
        for (auto running = take(workers); !running.empty(); running = take(workers))
            for (auto& worker : running)
                worker.get();
    }

    std::atomic<bool> holding = false;

private:
    template <class T>
    std::vector<T> take(std::vector<T>& list) {
        const std::lock_guard lock(mutex);
        return std::exchange(list, {});
    }

    std::mutex mutex;
    std::vector<std::function<void()>> queued;
    std::vector<std::future<void>> workers;
};

} // namespace

void runOnMainThread(std::function<void()> function) {
    service<Threads>().queue(std::move(function));
}

void runQueuedFunctions() {
    service<Threads>().runQueued();
}

void runOnWorker(std::function<void()> work) {
    service<Threads>().startWorker(std::move(work));
}

void waitForWorkers() {
    service<Threads>().waitForWorkers();
}

void holdWorkers() {
    service<Threads>().holding = true;
}

} // namespace nivaro
