/*
 * Checks when a callback attached to a future runs, driving a QPromise by hand. Each test pumps
 * the event loop after finishing the promise, since the callback may arrive only then. The lambdas
 * capture locals by reference, so those locals have to outlive the wait.
 */
#include "async/FutureCallbacks.h"

#include "TestSupport.h"

#include <QtCore/QPromise>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

TEST(FutureCallbacks, theCallbackRunsOnTheOwnersThreadOnceTheFutureFinishes)
{
    QObject owner;
    QPromise<int> promise;
    promise.start();
    std::optional<int> got;
    FutureCallbacks::whenFinished(promise.future(), &owner,
                                  [&](const QFuture<int>& finished) { got = finished.result(); });
    TestSupport::spinEventLoop(20);
    EXPECT_FALSE(got);
    promise.addResult(7);
    promise.finish();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, 7);
}

// With then(context, ...) Qt 6.4 aborts here in a debug build: the context died first.
TEST(FutureCallbacks, anOwnerThatIsGoneBeforeTheFutureEndsIsNeverCalled)
{
    QPromise<int> promise;
    promise.start();
    bool called = false;
    {
        // The owner dies at the end of this block while the promise is still running, so the later
        // finish() must find nobody to call.
        auto owner = std::make_unique<QObject>();
        FutureCallbacks::whenFinished(promise.future(), owner.get(), [&](const QFuture<int>&) { called = true; });
    }
    promise.addResult(1);
    promise.finish();
    TestSupport::spinEventLoop(20);
    EXPECT_FALSE(called);
}

TEST(FutureCallbacks, aCancelledFutureIsReportedWithoutAResult)
{
    QObject owner;
    QPromise<int> promise;
    promise.start();
    std::optional<int> resultCount;
    // Reads resultCount() because a cancelled future without results has nothing for result() to
    // return.
    FutureCallbacks::whenFinished(promise.future(), &owner,
                                  [&](const QFuture<int>& finished) { resultCount = finished.resultCount(); });
    promise.future().cancel();
    promise.finish();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return resultCount.has_value(); }));
    EXPECT_EQ(*resultCount, 0);
}
