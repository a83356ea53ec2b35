// The Qt Positioning adapter: end to end through Qt's real NMEA plugin reading a recorded log,
// and the translation of a source's silence and errors into the location logic's codes.

#include "platform/QtPositioningLocationManager.h"

#include "TestSupport.h"
#include "location/LocationManagerDelegate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

namespace {

using namespace testing;

// Keeps what the manager reports, in order and in one list per callback, so that tests can check
// counts as well as values. The status is read back from the manager at the moment of the
// callback.
struct RecordingDelegate : LocationManagerDelegate {
    QList<LocationAuthorizationStatus> authorizations;
    QList<QGeoCoordinate> locations;
    QList<int> errors;

    void locationManagerDidChangeAuthorization(LocationServiceManaging& manager) override
    {
        authorizations.append(manager.authorizationStatus());
    }
    void locationManagerDidUpdateLocations(LocationServiceManaging&, const QList<QGeoCoordinate>& batch) override
    {
        locations.append(batch);
    }
    void locationManagerDidFailWithError(LocationServiceManaging&, const LocationServiceError& error) override
    {
        errors.append(error.code);
    }
};

// "$<body>*<checksum>": the checksum is the XOR of the body's bytes.
QByteArray sentence(const QByteArray& body)
{
    unsigned char sum = 0;
    for (char c : body)
        sum ^= static_cast<unsigned char>(c);
    // The checksum takes two hex digits: a sum of 5 must be written "05", hence the padding. Each
    // sentence ends in CR LF, as NMEA requires.
    return '$' + body + '*' + QByteArray::number(sum, 16).toUpper().rightJustified(2, '0') + "\r\n";
}

// 46°52.326' N, 9°31.776' E: a fix once a second for a few seconds.
QByteArray recordedLog()
{
    QByteArray log;
    // Seconds 10 to 15 give six fixes, 120010.000 to 120015.000. Both sentences of a fix carry the
    // same time; RMC adds the date and the validity flag "A", GGA the altitude.
    for (int second = 10; second < 16; ++second) {
        const QByteArray time = "1200" + QByteArray::number(second) + ".000";
        log += sentence("GPRMC," + time + ",A,4652.3260,N,00931.7760,E,0.0,0.0,201226,,,A");
        log += sentence("GPGGA," + time + ",4652.3260,N,00931.7760,E,1,08,0.9,585.0,M,47.0,M,,");
    }
    return log;
}

// The log's position in decimal degrees: 46 + 52.326/60 = 46.8721 and 9 + 31.776/60 = 9.5296.
const QGeoCoordinate recordedPosition(46.8721, 9.5296);

// The folder and the delegate are members, so they outlive the managers, which are locals of the
// test bodies.
class QtPositioningLocationManagerTest : public Test {
protected:
    PositioningSource recordedSource()
    {
        const QString path = folder.filePath(QStringLiteral("track.nmea"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(recordedLog());
        // Closing writes out buffered data, so the plugin finds the whole log when it opens the
        // same path.
        file.close();
        return PositioningSource{QStringLiteral("nmea"),
                                 {{QStringLiteral("nmea.source"), QUrl::fromLocalFile(path).toString()}}};
    }

    QTemporaryDir folder;
    RecordingDelegate delegate;
};

TEST_F(QtPositioningLocationManagerTest, aRecordedNmeaLogDeliversItsPosition)
{
    QtPositioningLocationManager manager(recordedSource());
    ASSERT_TRUE(manager.hasSource());
    // The delegate is set before authorization is requested, since the change is checked through
    // its callback.
    manager.setDelegate(&delegate);
    EXPECT_EQ(manager.authorizationStatus(), LocationAuthorizationStatus::notDetermined);

    manager.requestWhenInUseAuthorization();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !delegate.authorizations.isEmpty(); }));
    EXPECT_THAT(delegate.authorizations, ElementsAre(LocationAuthorizationStatus::authorizedAlways));

    manager.startUpdatingLocation();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !delegate.locations.isEmpty(); }));
    // A millionth of a degree is about 0.1 m of latitude, so this also catches a slip in
    // converting minutes to degrees.
    EXPECT_NEAR(delegate.locations.first().latitude(), recordedPosition.latitude(), 1e-6);
    EXPECT_NEAR(delegate.locations.first().longitude(), recordedPosition.longitude(), 1e-6);
    EXPECT_LT(delegate.locations.first().distanceTo(recordedPosition), 1.0);
    manager.stopUpdatingLocation();
    EXPECT_TRUE(delegate.errors.isEmpty());
}

TEST_F(QtPositioningLocationManagerTest, aOneShotRequestReadsTheRecordedLogToo)
{
    QtPositioningLocationManager manager(recordedSource());
    manager.setDelegate(&delegate);
    // Unlike the test above, this one asks for no authorization first and starts no continuous
    // updates.
    manager.requestLocation();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !delegate.locations.isEmpty(); }));
    EXPECT_LT(delegate.locations.first().distanceTo(recordedPosition), 1.0);
}

// A source that never says anything (GeoClue without its daemon), or fails when told to.
class SilentSource : public QGeoPositionInfoSource {
public:
    explicit SilentSource(QObject* parent) : QGeoPositionInfoSource(parent) {}

    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 1000; }
    Error error() const override { return m_error; }
    void startUpdates() override {}
    void stopUpdates() override {}
    void requestUpdate(int) override {}

    // Stores the error before emitting, so that a slot which calls error() sees the same value as
    // the signal's argument.
    void report(Error error)
    {
        m_error = error;
        Q_EMIT errorOccurred(error);
    }

private:
    Error m_error = NoError;
};

TEST_F(QtPositioningLocationManagerTest, aSilentSourceIsReportedAsLocationUnknownOncePerSearch)
{
    SilentSource* source = nullptr;
    // The factory keeps a pointer to the source it makes, so the test can make it fail later. The
    // limit of 30 is short enough for the manager to report the silence well within the wait
    // below.
    QtPositioningLocationManager manager([&](QObject* parent) { return source = new SilentSource(parent); }, 30);
    manager.setDelegate(&delegate);
    manager.startUpdatingLocation();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !delegate.errors.isEmpty(); }, 2000));
    // The source's own timeout comes after the manager has already reported this search, so it
    // must not add a second error.
    source->report(QGeoPositionInfoSource::UpdateTimeoutError);
    TestSupport::spinEventLoop(100);
    EXPECT_THAT(delegate.errors, ElementsAre(static_cast<int>(LocationErrorCode::locationUnknown)));

    manager.stopUpdatingLocation();
    // Stopping and starting begins a new search, which may report its silence again: the count
    // goes from one to two.
    manager.startUpdatingLocation();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return delegate.errors.size() == 2; }, 2000))
        << "a restart searches again";
}

TEST_F(QtPositioningLocationManagerTest, sourceErrorsMapToDeniedOrLocationUnknown)
{
    struct Case {
        QGeoPositionInfoSource::Error error;
        LocationErrorCode code;
        LocationAuthorizationStatus status;
    };
    // AccessError alone withdraws the authorization; the other three count as a position that
    // cannot be found for now and leave the status at authorizedAlways.
    const Case cases[] = {
        {QGeoPositionInfoSource::AccessError, LocationErrorCode::denied, LocationAuthorizationStatus::denied},
        {QGeoPositionInfoSource::ClosedError, LocationErrorCode::locationUnknown,
         LocationAuthorizationStatus::authorizedAlways},
        {QGeoPositionInfoSource::UnknownSourceError, LocationErrorCode::locationUnknown,
         LocationAuthorizationStatus::authorizedAlways},
        {QGeoPositionInfoSource::UpdateTimeoutError, LocationErrorCode::locationUnknown,
         LocationAuthorizationStatus::authorizedAlways},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.error);
        // Each case gets a new recorder, declared before the manager so that it outlives it.
        RecordingDelegate recorder;
        SilentSource* source = nullptr;
        // With a limit of 60000 the manager's own silence report cannot come in between, so the
        // one error recorded is the source's.
        QtPositioningLocationManager manager([&](QObject* parent) { return source = new SilentSource(parent); }, 60000);
        manager.setDelegate(&recorder);
        manager.requestWhenInUseAuthorization();
        manager.requestLocation();
        source->report(item.error);
        // Checked before the event loop runs again, so the error has to reach the delegate during
        // report() itself.
        EXPECT_THAT(recorder.errors, ElementsAre(static_cast<int>(item.code)));
        EXPECT_EQ(manager.authorizationStatus(), item.status);
        // The change of authorization may arrive through the event loop, later than the error.
        // Contains is used because the earlier grant may be in the list too.
        TestSupport::spinEventLoop(20);
        if (item.code == LocationErrorCode::denied) {
            EXPECT_THAT(recorder.authorizations, Contains(LocationAuthorizationStatus::denied));
        }
    }
}

TEST_F(QtPositioningLocationManagerTest, noSourceAtAllFailsEveryRequestWithLocationUnknown)
{
    // A factory that returns null leaves the manager without a source, but requests must still be
    // answered, or callers would wait for ever.
    QtPositioningLocationManager manager([](QObject*) { return nullptr; }, 50);
    EXPECT_FALSE(manager.hasSource());
    manager.setDelegate(&delegate);
    manager.requestLocation();
    manager.startUpdatingLocation();
    // One error for the one-shot request and one for the start. The count matters, because Each
    // below would also accept an empty list.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return delegate.errors.size() == 2; }));
    EXPECT_THAT(delegate.errors, Each(static_cast<int>(LocationErrorCode::locationUnknown)));
}

} // namespace
