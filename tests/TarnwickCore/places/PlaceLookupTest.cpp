// Place lookup over a geocoder that answers when the test says so: a lookup still pending when
// the application object goes away ends quietly.

#include "places/PlaceLookup.h"
#include "places/PlaceNaming.h"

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

TEST(PlaceLookupDeathTest, ALookupPendingWhenTheApplicationEndsFinishesQuietly)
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

} // namespace
