/*
 * Checks how whenFinished ends: the handler gets the value of a finished future, an empty optional
 * after a cancellation, and no call once its owner is gone. Each block drives a QPromise by hand
 * and lets the event loop run before looking at the outcome.
 */
#include "FutureCompletion.h"

#include "TestSupport.h"

#include <QtCore/QPromise>

#include <gtest/gtest.h>

#include <memory>

TEST(FutureCompletion, aValueACancellationAndAGoneOwnerEachEndOnce)
{
    QObject owner;
    {
        QPromise<int> promise;
        promise.start();
        int calls = 0;
        std::optional<int> got;
        const QFuture<void> completion = FutureCompletion::whenFinished(promise.future(), &owner, [&](std::optional<int> value) {
            ++calls;
            got = value;
        });
        promise.addResult(5);
        promise.finish();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return completion.isFinished(); }));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got, 5);
        EXPECT_FALSE(completion.isCanceled());
    }
    {
        QPromise<int> promise;
        promise.start();
        // The outer optional tells whether the handler ran, the inner one what it received. A
        // plain optional couldn't tell a cancellation from no call.
        std::optional<std::optional<int>> got;
        FutureCompletion::whenFinished(promise.future(), &owner, [&](std::optional<int> value) { got = value; });
        promise.future().cancel();
        promise.finish();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return got.has_value(); }));
        EXPECT_EQ(*got, std::nullopt);
    }
    {
        // With then(context, ...) a debug build of Qt 6.4 aborts here.
        QPromise<int> promise;
        promise.start();
        bool called = false;
        QFuture<void> completion;
        {
            // The owner dies at the end of this scope, before the result exists, so the handler is
            // dropped and the completion ends as canceled.
            auto gone = std::make_unique<QObject>();
            completion = FutureCompletion::whenFinished(promise.future(), gone.get(), [&](std::optional<int>) { called = true; });
        }
        promise.addResult(1);
        promise.finish();
        TestSupport::spinEventLoop(20);
        EXPECT_FALSE(called);
        EXPECT_TRUE(completion.isCanceled());
    }
}
