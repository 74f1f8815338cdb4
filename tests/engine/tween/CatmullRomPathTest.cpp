/*
 * Checks curves through 3D points, read by a fraction from 0 to 1, and a cache that hands out the
 * same measured curve for an identical request. Exact comparison is used where a given point or an
 * equal result must come back unchanged, and a tolerance where the curve is approximated by
 * samples. The later tests compare two ways into the same curve: a lookup with a remembered place
 * against a plain one, and a cached curve against one built fresh.
 */
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/CatmullRomPathCache.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::CatmullRomPath;
using Point = CatmullRomPath::Point;

double Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

TEST(CatmullRomPath, StartsAndEndsExactlyOnItsEndPoints) {
    const CatmullRomPath path({{0.1, 0.2, 0.3}, {1, 3, -2}, {4, 0.5, 1}, {-2, 1, 7.7}});
    EXPECT_EQ(path.Evaluate(0.0), (Point{0.1, 0.2, 0.3}));
    EXPECT_EQ(path.Evaluate(1.0), (Point{-2, 1, 7.7}));
}

TEST(CatmullRomPath, PassesThroughEveryPointInFull3D) {
    const std::vector<Point> points = {{0, 0, 0}, {1, 2, 0}, {2, 0, 3}, {3, 2, 3}};
    const CatmullRomPath path(points, 50);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        double nearest = 1e9;
        for (int k = 0; k <= 2000; ++k)
            nearest = std::min(nearest, Distance(path.Evaluate(k / 2000.0), points[i]));
        EXPECT_LT(nearest, 0.01) << "point " << i;
    }
}

TEST(CatmullRomPath, StraightPointsGiveConstantSpeed) {
    // The gaps are 1, 2 and 3 units, so a curve that spent equal time on each gap would be near x
    // = 1.9 at t = 0.5. Moving by length puts it at 3.0, half of the 6 units.
    const CatmullRomPath path({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {6, 0, 0}}, 10);
    EXPECT_NEAR(path.Length(), 6.0, 1e-9);
    for (double t : {0.1, 0.25, 0.5, 0.9})
        EXPECT_NEAR(path.Evaluate(t).x, 6.0 * t, 0.05) << t;
}

TEST(CatmullRomPath, RepeatedAndSinglePointsAreHarmless) {
    // The first two points coincide, giving a stretch of zero length; dividing by that length
    // would show up here as a NaN.
    const CatmullRomPath repeated({{1, 1, 1}, {1, 1, 1}, {2, 1, 1}});
    EXPECT_TRUE(std::isfinite(repeated.Evaluate(0.5).x));
    EXPECT_EQ(repeated.Evaluate(1.0), (Point{2, 1, 1}));
    const CatmullRomPath single({{5, 5, 5}});
    EXPECT_EQ(single.Evaluate(0.5), (Point{5, 5, 5}));
    const CatmullRomPath none({});
    EXPECT_EQ(none.Evaluate(0.5), (Point{}));
}

TEST(CatmullRomPath, AWalkRememberingItsPlaceFindsTheSamePointsAsASearch) {
    const CatmullRomPath path({{0, 0, 0}, {1, 2, 0}, {2, 0, 3}, {3, 2, 3}, {5, 1, 1}}, 10);
    // Forward in small and large steps, back again, and a place remembered from elsewhere.
    const std::vector<double> walk = {0.001, 0.01, 0.02, 0.5, 0.51, 0.99, 0.2, 0.0, 0.7, 1.0, 0.3};
    // One variable goes through the whole walk, so a call starts from whatever place the previous
    // one left there.
    std::size_t sample = 1;
    for (double t : walk)
        EXPECT_EQ(path.Evaluate(t, sample), path.Evaluate(t)) << t;
    // Four segments times the resolution of 10 is 40, so three of these places lie around that
    // product. 5000 is far beyond it and must still give the right point.
    for (std::size_t stale : {std::size_t{0}, std::size_t{39}, std::size_t{40}, std::size_t{41}, std::size_t{5000}}) {
        std::size_t hint = stale;
        EXPECT_EQ(path.Evaluate(0.25, hint), path.Evaluate(0.25)) << stale;
    }
}

TEST(CatmullRomPathCache, SharesAMeasurementOnlyForTheSamePointsAndResolution) {
    Engine::CatmullRomPathCache cache;
    const std::vector<Point> arc = {{0, 0, 0}, {1, 0.3, 1}, {2, 0, 2}};
    const auto first = cache.Get(arc, 10);
    EXPECT_EQ(cache.Get(arc, 10), first);
    EXPECT_NE(cache.Get(arc, 5), first) << "another resolution measures apart";
    // Since -0.0 == 0.0 is true, comparing coordinates with == would wrongly share the first
    // curve.
    EXPECT_NE(cache.Get({{-0.0, 0, 0}, {1, 0.3, 1}, {2, 0, 2}}, 10), first) << "a negative zero counts apart";
    const auto moved = cache.Get({{0, 0, 0}, {1, 0.3, 1}, {2, 0, 2.5}}, 10);
    EXPECT_NE(moved, first);
    EXPECT_EQ(moved->points().back(), (Point{2, 0, 2.5}));
    EXPECT_EQ(first->Evaluate(0.4), CatmullRomPath(arc, 10).Evaluate(0.4));
}

} // namespace
