/*
 * Runs the game from start to exit, with or without a front end. Run first settles the data
 * folder, the preferences, the random seed and the clock, then creates the world, attaches a
 * script or a drive channel as input, loads a scene and runs frames until a budget, a quit, a
 * signal, the front end or the driver ends the loop. The closing steps go in order: the front end
 * finishes and the quit is announced while the world stands, the world is destroyed, the network
 * stops, and the preferences are saved and closed.
 */
#include "app/HeadlessDriver.h"

#include "app/DriveChannel.h"

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/StatusLine.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiComponents.h"
#include "engine/net/WebRequest.h"
#include "flow/Launch.h"

namespace Hotel {
namespace {

// A signal handler may do very little, and setting a flag of this type is allowed; the frame loop
// and the network wait poll it. Nothing sets it back to 0, so once a stop was asked for it holds
// for the rest of the process.
volatile std::sig_atomic_t g_stopRequested = 0;
// How long a frame waits for the network before it runs without the answer.
constexpr double kNetworkWaitSeconds = 30.0;

void RequestStop(int) {
    g_stopRequested = 1;
}

} // namespace

// A relative XDG_DATA_HOME is ignored, since it would depend on the current folder, and HOME is
// tried next. With XDG_DATA_HOME=/data the result is /data/hotel. Empty variables count as unset,
// and the result is empty when neither helps.
std::optional<std::filesystem::path> HeadlessDriver::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0' && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "hotel";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share" / "hotel";
    return std::nullopt;
}

std::optional<long> HeadlessDriver::FrameBudget() const {
    if (options_.frames) return *options_.frames;
    // Rounds to the nearest frame: 1.5 seconds at 60 frames per second are 90 frames, while 0.005
    // seconds come to 0.3 and so to none.
    if (options_.seconds) return std::lround(*options_.seconds * options_.framesPerSecond);
    return std::nullopt; // until the game quits or the process is asked to stop
}

int HeadlessDriver::Run() {
    const std::optional<std::filesystem::path> dataDir =
        options_.dataDir ? std::optional<std::filesystem::path>(*options_.dataDir) : DefaultDataDir();
    if (!dataDir) {
        std::fprintf(stderr, "hotel: no data folder: set --data-dir, XDG_DATA_HOME or HOME\n");
        return 1;
    }
    std::error_code problem;
    std::filesystem::create_directories(*dataDir, problem);
    // The second test catches the case where no error is reported and yet the path is not a
    // folder; problem is then zero, and the message says so in words.
    if (problem || !std::filesystem::is_directory(*dataDir)) {
        std::fprintf(stderr, "hotel: cannot create the data folder %s: %s\n", dataDir->c_str(),
                     problem ? problem.message().c_str() : "something else is in the way");
        return 1;
    }
    Engine::Application::SetPersistentDataPath(*dataDir);
    Engine::PlayerPrefs::Open(*dataDir);
    if (!Engine::PlayerPrefs::IsOpen()) {
        std::fprintf(stderr, "hotel: the preferences in %s cannot be opened\n", dataDir->c_str());
        return 1;
    }
    Engine::Random::InitState(options_.seed);
    const bool realTime = frontEnd_ != nullptr && frontEnd_->realTime();
    // Without a real-time front end the game's clock is virtual and starts at 0, so it does not
    // depend on how fast the machine runs the frames.
    Engine::Clock::UseVirtual(!realTime);
    Engine::Clock::SetVirtual(0.0);
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    // The script is read whole before anything runs: a bad one is refused whole (never
    // half-played) and the game runs without input.
    std::optional<std::vector<Engine::ScriptedInputEvent>> script;
    if (options_.inputScript) {
        Engine::ScriptedInputParse parse = Engine::ScriptedInput::LoadFile(*options_.inputScript);
        if (parse.ok()) script = std::move(parse.events);
        else std::fprintf(stderr, "hotel: %s; running without input\n", parse.error.c_str());
    }
    Engine::UiComponents::Register();
    Game::PrepareLaunch({options_.offline, options_.contentUrl.value_or("")});

    const bool simulate = options_.mode == CommandLine::Mode::Simulate;
    const float frameStep = 1.0f / static_cast<float>(options_.framesPerSecond);
    const std::optional<long> budget = FrameBudget();
    long frames = 0;
    {
        // The inner block sets the world's lifetime: it must be gone before the network is shut
        // down and the preferences are closed below.
        Engine::World world;
        world.MakeCurrent();
        if (script) Engine::Input::SetSource(std::make_unique<Engine::ScriptedInputSource>(std::move(*script)));
        std::optional<DriveChannel> drive;
        if (options_.drive) {
            auto input = std::make_unique<DriveInputSource>();
            // The channel takes its reference before the pointer is moved away. The object itself
            // stays at the same address, so the reference remains valid for as long as Input keeps
            // this source.
            drive.emplace(stdin, stdout, *input);
            Engine::Input::SetSource(std::move(input));
            std::signal(SIGPIPE, SIG_IGN); // a driver that went away ends the run at the end of its input
        }
        if (options_.scene && !Engine::SceneManager::IsDeveloperScene(*options_.scene)) {
            std::fprintf(stderr, "hotel: %s is no developer scene of the build list\n", options_.scene->c_str());
            Engine::PlayerPrefs::Close();
            return 1;
        }
        if (!(options_.scene ? Engine::SceneManager::LoadScene(*options_.scene) : Engine::SceneManager::LoadScene(0))) {
            std::fprintf(stderr, "hotel: the %s scene did not load\n", options_.scene ? options_.scene->c_str() : "start");
            Engine::PlayerPrefs::Close();
            return 1;
        }
        long lastSecond = 0;
        // The budget is tested before a frame, so a budget of 0 loads the scene and runs no frame.
        while ((!budget || frames < *budget) && !Engine::Application::IsQuitRequested() && !g_stopRequested) {
            if (frontEnd_ != nullptr && !frontEnd_->BeginFrame(world)) break;
            // A break here or above skips the frame but not the closing steps after the loop.
            if (drive && !drive->BeforeFrame(world)) break;
            // Network answers land on the next frame, so a run replays the same frame for frame.
            // ... unless a quit comes meanwhile: it is answered at once, not after the download.
            if (!realTime) {
                Engine::WebRequest::WaitUntilIdle(kNetworkWaitSeconds, [] {
                    return !g_stopRequested && !Engine::Application::IsQuitRequested();
                });
            }
            world.RunFrame(frontEnd_ != nullptr ? frontEnd_->NextFrameStep(frameStep) : frameStep);
            if (frontEnd_ != nullptr) frontEnd_->EndFrame(world);
            ++frames;
            // The small addition makes up for rounding in the time: 0.9999999 counts as second 1
            // and not as 0. A frame that crosses several seconds at once prints one status line.
            const long second = static_cast<long>(std::floor(world.time() + 1e-6));
            if (!simulate && second > lastSecond) {
                lastSecond = second;
                // In a driven run these lines go to the same stdout as the state lines.
                std::printf("%s\n", Engine::StatusLine::Compose(world.frameCount(), world.time()).c_str());
                std::fflush(stdout);
            }
        }
        if (frontEnd_ != nullptr) frontEnd_->Finish(world);
        world.SendApplicationQuit();
    }
    Engine::WebRequest::Shutdown();
    Engine::PlayerPrefs::Save();
    if (simulate) {
        // The checksum is taken after the save and before the close, while the preferences are
        // still open. It is zero-padded to 16 hexadecimal digits, so two runs can be compared as
        // text.
        std::printf("frames %ld checksum %016llx\n", frames,
                    static_cast<unsigned long long>(Engine::PlayerPrefs::Checksum()));
    }
    Engine::PlayerPrefs::Close();
    return 0;
}

} // namespace Hotel
