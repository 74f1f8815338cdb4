#include "engine/device/Application.h"

namespace Engine {
namespace {

struct ApplicationState {
    std::filesystem::path persistentDataPath;
    std::filesystem::path contentPath = std::filesystem::path(HOTEL_SOURCE_DIR) / "content";
    bool quitRequested = false;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

} // namespace

const std::filesystem::path& Application::persistentDataPath() {
    return State().persistentDataPath;
}

void Application::SetPersistentDataPath(const std::filesystem::path& path) {
    State().persistentDataPath = path;
}

const std::filesystem::path& Application::contentPath() {
    return State().contentPath;
}

void Application::SetContentPath(const std::filesystem::path& path) {
    State().contentPath = path;
}

void Application::Quit() {
    State().quitRequested = true;
}

bool Application::IsQuitRequested() {
    return State().quitRequested;
}

void Application::ResetQuit() {
    State().quitRequested = false;
}

} // namespace Engine
