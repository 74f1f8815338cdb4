// The window itself: it opens, draws, reads back, saves and closes.
#include <SDL_image.h>

#include "engine/render/ScreenMapping.h"
#include "tests/support/PlayTest.h"
#include "tests/window/TestWindow.h"

namespace {

using Engine::Render::ScreenMapping;

// The window belongs to the loop body, so it is destroyed at the end of each pass, and the second
// pass opens one after the first has gone. State left behind by closing would show up there.
TEST(RenderWindow, OpensDrawsAndClosesCleanlyTwice) {
    for (int run = 0; run < 2; ++run) {
        auto window = WindowTest::Open();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->mapping().pixelWidth, 540);
        EXPECT_EQ(window->mapping().pixelHeight, 960);
        window->Clear({1.0f, 0.5f, 0.0f, 1.0f});
        const auto picture = window->ReadPixels();
        ASSERT_EQ(picture.argb.size(), 540u * 960u);
        // Half of 255 is 127.5, so green may come back as 127 or 128, and the tolerance of 1
        // accepts either. The point is the middle of the 540 by 960 picture.
        EXPECT_TRUE(WindowTest::Near(WindowTest::Split(picture.At(270, 480)), {255, 128, 0}, 1));
        window->Present();
    }
}

TEST(RenderWindow, ScreenshotIsAPngOfWhatWasDrawn) {
    TestSupport::TempDataFolder folder;
    auto window = WindowTest::Open();
    ASSERT_TRUE(window);
    window->Clear({0.0f, 0.0f, 1.0f, 1.0f});
    std::string error;
    const auto file = folder.path() / "shots" / "blue.png";
    ASSERT_TRUE(window->SaveScreenshot(file, error)) << error;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 540);
    EXPECT_EQ(loaded->h, 960);
    SDL_FreeSurface(loaded);
    // The path runs through blue.png, which is a file by now and cannot act as a folder, so the
    // save has to return false and put a reason in error.
    EXPECT_FALSE(window->SaveScreenshot(folder.path() / "shots" / "blue.png" / "inside-a-file.png", error));
    EXPECT_FALSE(error.empty());
}

// The game screen keeps the layouts' reference width and takes the window's shape.
TEST(ScreenMapping, ReferenceWidthWindowAspectAndPointsBothWays) {
    const ScreenMapping phone = ScreenMapping::ForWindow(720, 1280);
    EXPECT_EQ(phone.screenWidth, 1080);
    EXPECT_EQ(phone.screenHeight, 1920);
    const ScreenMapping wide = ScreenMapping::ForWindow(1280, 720);
    // The width stays 1080, so the height is 1080 * 720 / 1280 = 607.5, rounded up to 608.
    EXPECT_EQ(wide.screenHeight, 608);
    // Screen origin bottom-left, pixels origin top-left.
    const Engine::Vector2 pixel = phone.ToPixels({540.0f, 0.0f});
    // Half of the screen's 1080 is half of the window's 720, giving 360. Screen height 0 is the
    // bottom edge, which is pixel row 1280 counted from the top.
    EXPECT_FLOAT_EQ(pixel.x, 360.0f);
    EXPECT_FLOAT_EQ(pixel.y, 1280.0f);
    const Engine::Vector2 back = phone.ToScreen(phone.ToPixels({100.0f, 1500.0f}));
    EXPECT_NEAR(back.x, 100.0f, 1e-3f);
    EXPECT_NEAR(back.y, 1500.0f, 1e-3f);
    EXPECT_EQ(ScreenMapping::ForWindow(0, 0).pixelWidth, 1); // a minimised window divides by nothing
}

} // namespace
