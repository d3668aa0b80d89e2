/*
 * Checks that functions handed over by workers wait for the main thread and run there in order.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Services.h"

#include <gtest/gtest.h>

#include <thread>

namespace nivaro {
namespace {

TEST(MainThread, WorkersHandBackInOrderAndNothingRunsInsideItsOwnPass) {
    const ServiceScope scope;
    std::string order;
    runOnWorker([&, main = std::this_thread::get_id()] {
        EXPECT_NE(std::this_thread::get_id(), main);
        runOnMainThread([&] {
            order += 'a';
            runOnMainThread([&] { order += 'c'; });
        });
        // Started after 'a' is queued, so 'b' follows it; waiting for the workers must cover this
        // nested one too.
        runOnWorker([&] { runOnMainThread([&] { order += 'b'; }); });
    });
    waitForWorkers();
    EXPECT_EQ(order, "");
    runQueuedFunctions();
    EXPECT_EQ(order, "ab");
    runQueuedFunctions();
    EXPECT_EQ(order, "abc");
}

} // namespace
} // namespace nivaro
