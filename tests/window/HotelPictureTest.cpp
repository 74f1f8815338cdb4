// The hotel executable's pictures: --screenshot after the last frame of a run, with or without
// a window.
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/PlayTest.h"

namespace {

std::filesystem::path HotelBinary() {
    // build/<preset>/tests/window_tests -> build/<preset>/app/hotel
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "hotel";
}

int RunHotel(const std::string& arguments) {
    const std::string command = "SDL_AUDIODRIVER=dummy '" + HotelBinary().string() + "' " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str());
}

TEST(HotelPicture, AHeadlessRunWritesThePictureOfItsLastFrameAtTheWindowSize) {
    TestSupport::TempDataFolder data;
    const std::filesystem::path picture = data.path() / "last.png";
    ASSERT_EQ(RunHotel("--headless --frames 20 --width 360 --height 640 --screenshot '" + picture.string() +
                       "' --data-dir '" + data.path().string() + "'"),
              0);
    SDL_Surface* loaded = IMG_Load(picture.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 360);
    EXPECT_EQ(loaded->h, 640);
    SDL_FreeSurface(loaded);
}

TEST(HotelPicture, AWindowRunOpensShowsAndWritesItsLastFrame) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') GTEST_SKIP() << "no display for a window";
    TestSupport::TempDataFolder data;
    const std::filesystem::path picture = data.path() / "window.png";
    ASSERT_EQ(RunHotel("--frames 30 --screenshot '" + picture.string() + "' --data-dir '" + data.path().string() + "'"), 0);
    SDL_Surface* loaded = IMG_Load(picture.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 720);
    EXPECT_EQ(loaded->h, 1280);
    SDL_FreeSurface(loaded);
}

} // namespace
