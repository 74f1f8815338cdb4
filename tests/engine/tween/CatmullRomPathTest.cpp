#include "engine/tween/CatmullRomPath.h"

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
    const CatmullRomPath path({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {6, 0, 0}}, 10);
    EXPECT_NEAR(path.Length(), 6.0, 1e-9);
    for (double t : {0.1, 0.25, 0.5, 0.9})
        EXPECT_NEAR(path.Evaluate(t).x, 6.0 * t, 0.05) << t;
}

TEST(CatmullRomPath, RepeatedAndSinglePointsAreHarmless) {
    const CatmullRomPath repeated({{1, 1, 1}, {1, 1, 1}, {2, 1, 1}});
    EXPECT_TRUE(std::isfinite(repeated.Evaluate(0.5).x));
    EXPECT_EQ(repeated.Evaluate(1.0), (Point{2, 1, 1}));
    const CatmullRomPath single({{5, 5, 5}});
    EXPECT_EQ(single.Evaluate(0.5), (Point{5, 5, 5}));
    const CatmullRomPath none({});
    EXPECT_EQ(none.Evaluate(0.5), (Point{}));
}

} // namespace
