// Pictures of every window as a phone (720x1280) shows it over hotel 1, written into the build's
// test output folder (<build>/test-output/windows/<window>.png) for a person to look at; the
// main HUD, the shop and the award window are compared with their reference pictures
// (tests/fixtures/pictures), inside the window's own drawn parts, within a tolerance.
// HOTEL_UPDATE_PICTURES=1 writes the references anew from this run instead.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/render/GamePainter.h"
#include "engine/render/RenderWindow.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameStartBehaviour.h"
#include "framework/ui/HudManager.h"
#include "tests/support/ControlTaps.h"
#include "tests/support/GameLaunch.h"
#include "tests/window/TestWindow.h"
#include "tests/window/WindowCatalogue.h"

namespace {

using Engine::Render::RenderWindow;
namespace fs = std::filesystem;

// How long a window runs between opening and being checked and painted. The references are taken
// after the same wait, so a change here can catch an animation at another moment than they show.
constexpr int kOpeningFrames = 75;
// These have to match the catalogue's names exactly; the other windows are saved as pictures
// without being compared.
const std::vector<std::string> kCompared = {"GamePlayHud", "ShoppingHud", "ComAwardHud"};

// Two steps up from the content server tree: /b/content/server gives /b, and so
// /b/test-output/windows. A trailing slash on the configured path would use up one of the steps.
fs::path OutputFolder() {
    // The content server tree is <build>/content/server.
    return fs::path(HOTEL_CONTENT_SERVER_DIR).parent_path().parent_path() / "test-output" / "windows";
}

// References live in the source tree, not the build, so an update run rewrites source files.
fs::path ReferenceOf(const std::string& window) {
    return fs::path(HOTEL_SOURCE_DIR) / "tests" / "fixtures" / "pictures" / (window + ".png");
}

// The window pixels the window's own graphics cover, but for those over the whole screen (its
// backdrop, which shows the scene through): what the reference is about.
std::vector<bool> DrawnParts(const Engine::GameObject& window, const Engine::Render::ScreenMapping& mapping) {
    // One flag per pixel, row by row from the top, in the order of a picture's argb: in a picture
    // 720 wide, pixel (10, 2) is entry 2 * 720 + 10 = 1450.
    std::vector<bool> mask(static_cast<size_t>(mapping.pixelWidth * mapping.pixelHeight), false);
    for (const auto& graphic : window.GetComponentsInChildren<Engine::Graphic>()) {
        const Engine::GameObject& object = graphic->gameObject();
        if (!object.activeInHierarchy() || !graphic->enabled() || graphic->color.a <= 0.0f) continue;
        const Engine::Rect part = TestSupport::VisiblePart(object);
        // Both sides must reach 95% for a part to count as backdrop. On a 720x1280 screen the
        // limits are 684 and 1216, so a 700x1250 panel is left out while a 720x200 bar stays in.
        if (part.width >= Engine::Screen::width * 0.95f && part.height >= Engine::Screen::height * 0.95f) continue;
        // Screen y grows upwards and pixel rows grow downwards, so the part's top edge gives the
        // lowest row. At one pixel per unit on a screen 1280 high, y 100 with height 50 covers
        // rows 1130 to 1180.
        const Engine::Vector2 low = mapping.ToPixels({part.x, part.y + part.height});
        const Engine::Vector2 high = mapping.ToPixels({part.x + part.width, part.y});
        // Clamped to the picture, so a part that hangs over the edge does not write outside the
        // mask.
        for (int y = std::max(0, static_cast<int>(low.y)); y < std::min(mapping.pixelHeight, static_cast<int>(high.y)); ++y)
            for (int x = std::max(0, static_cast<int>(low.x)); x < std::min(mapping.pixelWidth, static_cast<int>(high.x)); ++x)
                mask[static_cast<size_t>(y * mapping.pixelWidth + x)] = true;
    }
    return mask;
}

// The picture of a PNG file as the window reads pixels (ARGB, rows from the top); empty when unreadable.
RenderWindow::Picture Load(const fs::path& file) {
    RenderWindow::Picture picture;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) return picture;
    // A PNG may load in another pixel layout; Split needs 32-bit ARGB.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr) return picture;
    picture.width = argb->w;
    picture.height = argb->h;
    picture.argb.resize(static_cast<size_t>(argb->w * argb->h));
    // Copied row by row because a surface's pitch, counted in bytes, can be larger than its width
    // times four.
    for (int y = 0; y < argb->h; ++y)
        std::copy_n(reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(argb->pixels) + y * argb->pitch),
                    argb->w, picture.argb.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
    SDL_FreeSurface(argb);
    return picture;
}

struct Difference {
    int compared = 0;
    int differing = 0; // pixels off by more than kChannelTolerance in some channel
};
// Per channel on the 0 to 255 scale: 40 off still counts as the same, 41 does not.
constexpr int kChannelTolerance = 40;
// A share of the compared pixels, not of the whole picture, so a small window is not excused by
// the unchanged scene around it.
constexpr double kDifferingShare = 0.03;

// Walks all three by one index without checking sizes, so the caller must make sure that the
// pictures and the mask have the same dimensions. Alpha plays no part, as Split drops it.
Difference Compare(const RenderWindow::Picture& drawn, const RenderWindow::Picture& reference,
                   const std::vector<bool>& mask) {
    Difference difference;
    for (size_t i = 0; i < drawn.argb.size(); ++i) {
        if (!mask[i]) continue;
        ++difference.compared;
        const WindowTest::Rgb a = WindowTest::Split(drawn.argb[i]), b = WindowTest::Split(reference.argb[i]);
        if (!WindowTest::Near(a, b, kChannelTolerance)) ++difference.differing;
    }
    return difference;
}

class WindowPictures : public ::testing::Test {
protected:
    // A fixture member, so it outlives the launch that the test body runs on this folder.
    TestSupport::TempDataFolder data;
};

// One launch serves all the windows in turn. Inside the loop only non-fatal checks are used, so a
// window that fails does not keep the later ones from being pictured.
TEST_F(WindowPictures, EveryWindowIsPicturedAndTheMainOnesLookAsTheirReferences) {
    auto window = WindowTest::Open(WindowTest::Settings(720, 1280));
    ASSERT_TRUE(window);
    window->Refresh(); // the game screen of a 720x1280 phone
    TestSupport::HotelLaunch launch(data.path());
    ASSERT_TRUE(launch.PlayHotelOnePastItsGuide());
    launch.RunUntil([] { return false; }, 60);
    Game::Managers::HudManager& huds = *launch.Start()->Huds();
    // The windows already open in play; closing stops at this count, so they stay for the next
    // picture.
    const int base = huds.AdditionalCount();
    fs::create_directories(OutputFolder());
    // Only the variable's presence counts, so setting it to 0 also updates.
    const bool update = std::getenv("HOTEL_UPDATE_PICTURES") != nullptr;
    Engine::Render::GamePainter painter(*window);

    // Presenting waits until the frame has been saved and read, because SDL does not promise the
    // back buffer's contents afterwards. Windows are then hidden from the last one down, including
    // any that the shown window opened itself, and a few frames let the closing play out.
    auto closeAbove = [&] {
        window->Present();
        while (huds.AdditionalCount() > base) huds.HideAdditional(*huds.AdditionalAt(huds.AdditionalCount() - 1));
        launch.RunUntil([] { return false; }, 5);
    };
    for (const WindowTest::WindowCase& shown : WindowTest::EveryWindow()) {
        WindowTest::OpenedWindow opened;
        // The main HUD is already on screen in play, so it is painted as it stands; opened stays
        // empty and its view is looked up by path below.
        if (shown.name != "GamePlayHud") {
            opened = shown.open(launch);
            launch.RunUntil([] { return false; }, kOpeningFrames);
            // A window that did not open or has already gone gets no picture and no failure.
            // Closing still runs, as it may have left another window behind.
            if (!opened || !WindowTest::IsOpen(launch, opened.mediator)) { // closed itself
                closeAbove();
                continue;
            }
        }
        painter.Paint();
        std::string error;
        EXPECT_TRUE(window->SaveScreenshot(OutputFolder() / (shown.name + ".png"), error)) << error;
        const bool compared = std::find(kCompared.begin(), kCompared.end(), shown.name) != kCompared.end();
        if (compared) {
            const RenderWindow::Picture drawn = window->ReadPixels();
            if (update) {
                fs::create_directories(ReferenceOf(shown.name).parent_path());
                EXPECT_TRUE(window->SaveScreenshot(ReferenceOf(shown.name), error)) << error;
            } else {
                const RenderWindow::Picture reference = Load(ReferenceOf(shown.name));
                const Engine::Ref<Engine::GameObject> view =
                    opened ? opened.view : Engine::GameObject::Find("Game/Windows/GamePlayHud");
                // Guards Compare, which relies on equal sizes; an unreadable reference file also
                // ends up here.
                if (reference.width != drawn.width || reference.height != drawn.height || !view) {
                    ADD_FAILURE() << shown.name << ": no reference picture of " << drawn.width << "x" << drawn.height
                                  << " at " << ReferenceOf(shown.name) << " (HOTEL_UPDATE_PICTURES=1 writes it)";
                    // The continue skips the closing at the loop's end, so it is done here;
                    // otherwise this window would cover the next one.
                    closeAbove();
                    continue;
                }
                const Difference difference = Compare(drawn, reference, DrawnParts(*view, window->mapping()));
                // Without this an empty mask would pass, since 0 of 0 pixels differ. At 720x1280
                // more than 921600 / 50 = 18432 pixels must be compared.
                EXPECT_GT(difference.compared, drawn.width * drawn.height / 50) << shown.name << " draws something";
                EXPECT_LE(difference.differing, difference.compared * kDifferingShare)
                    << shown.name << ": " << difference.differing << " of " << difference.compared
                    << " pixels differ from the reference; compare " << (OutputFolder() / (shown.name + ".png"))
                    << " with " << ReferenceOf(shown.name) << " (HOTEL_UPDATE_PICTURES=1 writes it anew)";
            }
        }
        closeAbove();
    }
}

} // namespace
