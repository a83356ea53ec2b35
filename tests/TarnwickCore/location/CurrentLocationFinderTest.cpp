// The one-shot location finder against a scripted service: permission, retries, the first
// position of a batch, and a request replaced by a newer one.

#include "location/CurrentLocationFinder.h"
#include "ManualWaitScheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace testing;

class ScriptedOneShotManager : public OneShotLocationManaging {
public:
    // Starts out allowed, so a test that leaves it alone goes straight to a location request.
    // authorizationStatus() reads it afresh at each call, so a test can change it in the middle of
    // a request.
    LocationAuthorizationStatus status = LocationAuthorizationStatus::authorizedAlways;
    int authorizationRequests = 0;
    int locationRequests = 0;

    LocationManagerDelegate* delegate() const override { return m_delegate; }
    void setDelegate(LocationManagerDelegate* delegate) override { m_delegate = delegate; }
    double desiredAccuracy() const override { return m_accuracy; }
    void setDesiredAccuracy(double metres) override { m_accuracy = metres; }
    LocationAuthorizationStatus authorizationStatus() const override { return status; }
    void requestWhenInUseAuthorization() override { ++authorizationRequests; }
    void requestLocation() override { ++locationRequests; }

private:
    LocationManagerDelegate* m_delegate = nullptr;
    double m_accuracy = 0;
};

class CurrentLocationFinderTest : public Test {
protected:
    CurrentLocationFinderTest()
    {
        auto manager = std::make_unique<ScriptedOneShotManager>();
        // Taken before the move, after which manager is empty. The fixture only borrows the
        // object, so service must not be used once a test has reset the finder.
        service = manager.get();
        finder = std::make_unique<CurrentLocationFinder>(std::move(manager), CurrentLocationFinder::defaultRetryDelay,
                                                         &waits);
    }

    // The text "scripted" is part of the error, so tests that expect a service error compare the
    // text as well as the code.
    void fail(int code) { finder->locationManagerDidFailWithError(*service, {code, QStringLiteral("scripted")}); }
    void deliver(const QList<QGeoCoordinate>& batch) { finder->locationManagerDidUpdateLocations(*service, batch); }
    // Ends the oldest retry sleep.
    void wake() { ASSERT_TRUE(waits.advanceToNext()); }

    // Asks isFinished() before result(), because QFuture::result() blocks until there is a result
    // and would hang the test on a request that is still pending. The unavailable returned in that
    // case cannot pass for a real one, since the expectation above it has already failed.
    static CurrentLocationFinder::Result resultOf(const QFuture<CurrentLocationFinder::Result>& future)
    {
        EXPECT_TRUE(future.isFinished());
        return future.isFinished() ? future.result()
                                   : CurrentLocationFinder::Result(CurrentLocationFinder::LocationError::unavailable);
    }

    ScriptedOneShotManager* service = nullptr;
    ManualWaitScheduler waits;
    // Declared after waits, so it is destroyed before the scheduler whose address it was given.
    std::unique_ptr<CurrentLocationFinder> finder;
};

const QGeoCoordinate chur(46.8499, 9.5329);
const QGeoCoordinate zurich(47.3769, 8.5417);
constexpr int locationUnknown = static_cast<int>(LocationErrorCode::locationUnknown);

TEST_F(CurrentLocationFinderTest, refusedAccessFailsAtOnceWithoutAskingForAuthorization)
{
    for (LocationAuthorizationStatus status :
         {LocationAuthorizationStatus::denied, LocationAuthorizationStatus::restricted}) {
        // Both refusals go through the same finder, one after the other, so the first must not
        // leave a request behind that affects the second.
        service->status = status;
        const auto future = finder->currentLocation();
        EXPECT_EQ(resultOf(future),
                  CurrentLocationFinder::Result(CurrentLocationFinder::LocationError::permissionDenied));
    }
    EXPECT_EQ(service->authorizationRequests, 0);
    EXPECT_EQ(service->locationRequests, 0);
    EXPECT_FALSE(finder->isPending());
}

TEST_F(CurrentLocationFinderTest, anUndeterminedStatusAsksFirstAndRequestsOnceAllowed)
{
    service->status = LocationAuthorizationStatus::notDetermined;
    const auto future = finder->currentLocation();
    // The fake never calls its delegate, so this is the check that a real service would reach the
    // finder at all.
    EXPECT_EQ(service->delegate(), finder.get());
    EXPECT_EQ(service->desiredAccuracy(), 1000.0);
    EXPECT_EQ(service->authorizationRequests, 1);
    EXPECT_EQ(service->locationRequests, 0);

    // The callback carries no status, only the service, so the new status has to be in place
    // before the finder is told of the change.
    service->status = LocationAuthorizationStatus::authorizedWhenInUse;
    finder->locationManagerDidChangeAuthorization(*service);
    EXPECT_EQ(service->locationRequests, 1);
    EXPECT_FALSE(future.isFinished());

    deliver({});
    EXPECT_FALSE(future.isFinished()) << "an empty batch is ignored";
    deliver({chur, zurich});
    EXPECT_EQ(resultOf(future), CurrentLocationFinder::Result(chur)) << "the first of a batch";
}

TEST_F(CurrentLocationFinderTest, accessRefusedWhileWaitingFailsTheRequest)
{
    service->status = LocationAuthorizationStatus::notDetermined;
    const auto future = finder->currentLocation();
    // Again the status first and the callback second; in the other order the finder would still
    // read notDetermined.
    service->status = LocationAuthorizationStatus::denied;
    finder->locationManagerDidChangeAuthorization(*service);
    EXPECT_EQ(resultOf(future), CurrentLocationFinder::Result(CurrentLocationFinder::LocationError::permissionDenied));
}

TEST_F(CurrentLocationFinderTest, locationUnknownIsTriedSevenTimesInAllThenPassedOn)
{
    const auto future = finder->currentLocation();
    // The call itself makes request 1, and each of the six failures followed by a wake makes one
    // more, which gives 7. The future must stay open through all of them.
    for (int retry = 0; retry < 6; ++retry) {
        fail(locationUnknown);
        ASSERT_FALSE(future.isFinished()) << "retry " << retry;
        wake();
    }
    EXPECT_EQ(service->locationRequests, 7);
    const QList<double> sleeps = waits.requestedDelays();
    // Each() also holds for an empty list, so the size is checked separately.
    EXPECT_THAT(sleeps, Each(2.0));
    EXPECT_EQ(sleeps.size(), 6);

    // The seventh failure finds no retries left: the service's own error is passed on and the
    // request count stays at 7.
    fail(locationUnknown);
    EXPECT_EQ(resultOf(future),
              CurrentLocationFinder::Result(LocationServiceError{locationUnknown, QStringLiteral("scripted")}));
    EXPECT_EQ(service->locationRequests, 7);
}

TEST_F(CurrentLocationFinderTest, aPositionDuringARetrySleepFinishesAndTheWakeAsksNothing)
{
    const auto future = finder->currentLocation();
    fail(locationUnknown);
    // The position comes while the retry sleep is still outstanding. The sleep stays in the
    // scheduler, so wake() still has something to end, but it must not lead to a second request.
    deliver({zurich});
    EXPECT_EQ(resultOf(future), CurrentLocationFinder::Result(zurich));
    wake();
    EXPECT_EQ(service->locationRequests, 1);
}

TEST_F(CurrentLocationFinderTest, otherErrorsFailTheRequestAsReceived)
{
    const auto future = finder->currentLocation();
    fail(1);
    EXPECT_EQ(resultOf(future), CurrentLocationFinder::Result(LocationServiceError{1, QStringLiteral("scripted")}));
    // No sleep was asked for, so the error ended the request at its first arrival rather than
    // after a retry.
    EXPECT_TRUE(waits.requestedDelays().isEmpty());
}

TEST_F(CurrentLocationFinderTest, aSecondRequestFinishesTheFirstAndGetsAFreshRetryBudget)
{
    const auto first = finder->currentLocation();
    fail(locationUnknown);
    // The budget of 6 drops when the failure arrives, not when the sleep ends.
    EXPECT_EQ(finder->retriesLeft(), 5);

    // The first request is still in its retry sleep here. It has to finish as unavailable, or its
    // caller would wait forever, and the new one starts with 6 retries instead of the 5 that were
    // left.
    const auto second = finder->currentLocation();
    EXPECT_EQ(resultOf(first), CurrentLocationFinder::Result(CurrentLocationFinder::LocationError::unavailable));
    EXPECT_EQ(finder->retriesLeft(), 6);
    deliver({chur});
    EXPECT_EQ(resultOf(second), CurrentLocationFinder::Result(chur));
}

TEST_F(CurrentLocationFinderTest, aPendingRequestFinishesWhenTheFinderGoesAway)
{
    const auto future = finder->currentLocation();
    // The future outlives the finder, so the finder has to finish it on destruction. From here on
    // service points to nothing.
    finder.reset();
    EXPECT_EQ(resultOf(future), CurrentLocationFinder::Result(CurrentLocationFinder::LocationError::unavailable));
}

} // namespace
