// Place lookup over a geocoder that answers when the test says so: a lookup still pending when
// the application object goes away ends quietly, and a failure the caller never sees is logged.

#include "places/PlaceLookup.h"
#include "places/PlaceNaming.h"

#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QPromise>

#include <cstdlib>
#include <vector>

namespace {

// Hands out futures whose promises the test keeps.
class HeldGeocoder : public Geocoder {
public:
    QFuture<GeocoderAnswer> search(const QString&) override { return hold(); }
    QFuture<GeocoderAnswer> reverse(const QGeoCoordinate&) override { return hold(); }

    std::vector<QPromise<GeocoderAnswer>> promises;

private:
    QFuture<GeocoderAnswer> hold()
    {
        promises.emplace_back().start();
        return promises.back().future();
    }
};

TEST(PlaceLookupDeathTest, aLookupPendingWhenTheApplicationEndsFinishesQuietly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto endApplicationThen = [](auto answer) {
        HeldGeocoder geocoder;
        const auto name = PlaceNaming::geocoderName(QGeoCoordinate(46.85, 9.53), geocoder);
        const auto coordinate = PlaceLookup::coordinate(QStringLiteral("Chur"), geocoder);
        // As at the end of main(): the application object goes first, the geocoder's work after.
        QCoreApplication::instance()->~QCoreApplication();
        answer(geocoder);
        std::_Exit(name.isFinished() && coordinate.isFinished() ? 0 : 1);
    };
    EXPECT_EXIT(endApplicationThen([](HeldGeocoder& geocoder) {
                    for (QPromise<GeocoderAnswer>& promise : geocoder.promises) {
                        promise.addResult(QList<GeocodedPlace>{});
                        promise.finish();
                    }
                }),
                testing::ExitedWithCode(0), "");
    // A geocoder that drops its work (its network manager deleted) cancels the futures.
    EXPECT_EXIT(endApplicationThen([](HeldGeocoder& geocoder) { geocoder.promises.clear(); }),
                testing::ExitedWithCode(0), "");
}

QStringList geocoderLog;
void recordGeocoderLog(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (QByteArray(context.category) == "tarnwick.geocoder")
        geocoderLog.append(message);
}

TEST(PlaceLookup, aReverseLookupThatFailsGivesNoPlaceAndLogsWhyOnce)
{
    HeldGeocoder geocoder;
    geocoderLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordGeocoderLog);
    const auto place = PlaceLookup::place(QGeoCoordinate(46.85, 9.53), geocoder);
    geocoder.promises.front().addResult(GeocoderError{QStringLiteral("The geocoding service answered HTTP 503")});
    geocoder.promises.front().finish();
    const auto found = TestSupport::await(place, 5000);
    qInstallMessageHandler(previous);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, std::nullopt);
    EXPECT_THAT(geocoderLog,
                testing::ElementsAre(QStringLiteral("Reverse lookup failed: The geocoding service answered HTTP 503")));
}

} // namespace
