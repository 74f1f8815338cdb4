// The hotel executable's pictures: --screenshot after the last frame of a run, with or without
// a window.
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

// A picture of a run from a new install, as rows of packed RGB pixels.
struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Shot ShotAfter(int frames) {
    TestSupport::TempDataFolder data;
    const std::filesystem::path picture = data.path() / "shot.png";
    Shot shot;
    if (RunHotel("--headless --frames " + std::to_string(frames) + " --width 360 --height 640 --screenshot '" +
                 picture.string() + "' --data-dir '" + data.path().string() + "'") != 0)
        return shot;
    SDL_Surface* loaded = IMG_Load(picture.c_str());
    if (loaded == nullptr) return shot;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (rgb == nullptr) return shot;
    shot.width = rgb->w;
    shot.height = rgb->h;
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch);
        shot.pixels.insert(shot.pixels.end(), row, row + rgb->w);
    }
    SDL_FreeSurface(rgb);
    return shot;
}

// The share of the scene's band (the middle of the screen, clear of the top bar, the side
// buttons and the guide's hint) where two pictures differ.
double SceneChange(const Shot& a, const Shot& b) {
    int changed = 0, counted = 0;
    for (int y = a.height / 5; y < a.height * 3 / 5; ++y)
        for (int x = 0; x < a.width * 4 / 5; ++x, ++counted)
            if (a.At(x, y) != b.At(x, y)) ++changed;
    return counted == 0 ? 0.0 : static_cast<double>(changed) / counted;
}

TEST(HotelPicture, TheIntroFlightIsWhatTheScreenShowsFromItsStartThroughItsMiddleToItsEnd) {
    // A new install flies over hotel 1 once: about 4 s in the flight begins, its two legs take
    // 15 s and the last move 2 s, then the game camera shows the player.
    const Shot start = ShotAfter(240), middle = ShotAfter(720), end = ShotAfter(1320);
    ASSERT_FALSE(start.pixels.empty());
    ASSERT_FALSE(middle.pixels.empty());
    ASSERT_FALSE(end.pixels.empty());
    EXPECT_GT(SceneChange(start, middle), 0.1);
    EXPECT_GT(SceneChange(middle, end), 0.1);
    EXPECT_GT(SceneChange(start, end), 0.1);
}

} // namespace
