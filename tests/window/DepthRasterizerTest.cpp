// The scene's pictures are filled in memory: nearest surface per pixel, every pixel of a shape
// once, and nothing odd from corners far off the picture.
#include "engine/render/DepthRasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using Engine::Render::DepthRasterizer;
using Corner = DepthRasterizer::Corner;

constexpr std::uint32_t kSky = 0xFF000000u;
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;

// A picture taller than several strips, so shapes cross strip borders.
class DepthRasterizerTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 50, kHeight = 3 * DepthRasterizer::kStripRows + 7;

    void Begin() { raster.Begin(kWidth, kHeight, kSky); }
    std::vector<std::uint32_t> Finish() {
        std::vector<std::uint32_t> picture(kWidth * kHeight, 0x12345678u);
        raster.Finish(picture.data(), kWidth * static_cast<int>(sizeof(std::uint32_t)));
        return picture;
    }
    static std::uint32_t At(const std::vector<std::uint32_t>& picture, int x, int y) { return picture[y * kWidth + x]; }

    // A rectangle of two triangles sharing a diagonal, at one nearness.
    void Rectangle(float left, float top, float right, float bottom, float nearness, std::uint32_t argb, bool blended = false) {
        const Corner first[3] = {{left, top, nearness}, {right, top, nearness}, {right, bottom, nearness}};
        const Corner second[3] = {{left, top, nearness}, {right, bottom, nearness}, {left, bottom, nearness}};
        if (blended) {
            raster.AddBlended(first, argb);
            raster.AddBlended(second, argb);
        } else {
            raster.AddOpaque(first, argb);
            raster.AddOpaque(second, argb);
        }
    }

    DepthRasterizer raster;
};

TEST_F(DepthRasterizerTest, TheNearerSurfaceShowsWhicheverComesFirst) {
    // Two slanted surfaces crossing in the middle of the picture: each is nearer on one side.
    auto draw = [&](bool redFirst) {
        Begin();
        const Corner red[3] = {{0, 0, 1.0f}, {kWidth, 0, 3.0f}, {0, kHeight, 1.0f}};
        const Corner redRest[3] = {{kWidth, 0, 3.0f}, {kWidth, kHeight, 3.0f}, {0, kHeight, 1.0f}};
        const Corner blue[3] = {{0, 0, 2.0f}, {kWidth, 0, 2.0f}, {0, kHeight, 2.0f}};
        const Corner blueRest[3] = {{kWidth, 0, 2.0f}, {kWidth, kHeight, 2.0f}, {0, kHeight, 2.0f}};
        for (int pass = 0; pass < 2; ++pass) {
            if ((pass == 0) == redFirst) {
                raster.AddOpaque(red, kRed);
                raster.AddOpaque(redRest, kRed);
            } else {
                raster.AddOpaque(blue, kBlue);
                raster.AddOpaque(blueRest, kBlue);
            }
        }
        return Finish();
    };
    const std::vector<std::uint32_t> redFirst = draw(true);
    EXPECT_EQ(redFirst, draw(false));
    for (int y : {0, kHeight / 2, kHeight - 1}) {
        EXPECT_EQ(At(redFirst, 5, y), kBlue);          // red is farther on the left
        EXPECT_EQ(At(redFirst, kWidth - 5, y), kRed);  // and nearer on the right
    }
}

TEST_F(DepthRasterizerTest, EveryPixelOfAShapeIsFilledOnceAcrossItsDiagonalAndTheStrips) {
    Begin();
    Rectangle(10, 3, 40, kHeight - 3, 1.0f, 0x80FFFFFFu, true); // half see-through white over black
    const std::vector<std::uint32_t> picture = Finish();
    const std::uint32_t once = 0xFF808080u;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool inside = x >= 10 && x < 40 && y >= 3 && y < kHeight - 3;
            ASSERT_EQ(At(picture, x, y), inside ? once : kSky) << x << "," << y;
        }
}

TEST_F(DepthRasterizerTest, ASeeThroughShapeBehindAnOpaqueOneIsHidden) {
    Begin();
    Rectangle(0, 0, 25, kHeight, 2.0f, kRed);
    Rectangle(0, 0, kWidth, kHeight, 1.0f, 0x80FFFFFFu, true);
    const std::vector<std::uint32_t> picture = Finish();
    EXPECT_EQ(At(picture, 10, 10), kRed);
    EXPECT_EQ(At(picture, 40, 10), 0xFF808080u);
}

TEST_F(DepthRasterizerTest, FarOffNotANumberAndBehindTheEyeCornersAreSafe) {
    const float huge = 1e30f, nan = std::numeric_limits<float>::quiet_NaN();
    Begin();
    // A shape far larger than the picture covers it all.
    const Corner all[3] = {{-huge, -huge, 1.0f}, {huge, -huge, 1.0f}, {0, huge, 1.0f}};
    raster.AddOpaque(all, kRed);
    const Corner broken[3] = {{nan, 0, 5.0f}, {kWidth, 0, 5.0f}, {0, kHeight, 5.0f}};
    raster.AddOpaque(broken, kBlue);
    // Nearness 0 or below is nothing a camera shows.
    const Corner nowhere[3] = {{0, 0, -1.0f}, {kWidth, 0, -1.0f}, {0, kHeight, -1.0f}};
    raster.AddOpaque(nowhere, kBlue);
    const std::vector<std::uint32_t> picture = Finish();
    for (int y = 0; y < kHeight; y += 7)
        for (int x = 0; x < kWidth; x += 7) ASSERT_EQ(At(picture, x, y), kRed) << x << "," << y;
}

TEST_F(DepthRasterizerTest, ANewPictureStartsFromTheBackground) {
    Begin();
    Rectangle(0, 0, kWidth, kHeight, 1.0f, kRed);
    Finish();
    Begin();
    const std::vector<std::uint32_t> picture = Finish();
    EXPECT_EQ(At(picture, 10, 10), kSky);
    EXPECT_EQ(At(picture, kWidth - 1, kHeight - 1), kSky);
}

} // namespace
