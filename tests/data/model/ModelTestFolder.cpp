/*
 * Gives a test an empty preference store in a temporary folder and clears the process-wide sources
 * and callbacks of the model both before and after it. The destructor closes the store before
 * deleting the folder, and Reopen keeps the files.
 */
#include "tests/data/model/ModelTestFolder.h"

#include <random>

#include "data/model/GameModel.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"

namespace ModelTests {

ModelTestFolder::ModelTestFolder() {
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() / ("hotel-model-test-" + std::to_string(device()));
    std::filesystem::create_directories(path_);
    Engine::Application::SetPersistentDataPath(path_);
    Engine::PlayerPrefs::Open(path_);
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::Save();
    // These are static and outlive any model, so a value left by earlier code would reach this
    // test.
    Game::Domain::GameModel::SetLoginAccountSource({});
    Game::Domain::GameModel::SetOpeningHotelSource({});
    Game::Domain::GameModel::SetPlaceAnalytics({}, {});
}

ModelTestFolder::~ModelTestFolder() {
    Engine::PlayerPrefs::Close();
    Engine::Application::SetPersistentDataPath({});
    Game::Domain::GameModel::SetLoginAccountSource({});
    Game::Domain::GameModel::SetOpeningHotelSource({});
    Game::Domain::GameModel::SetPlaceAnalytics({}, {});
    // Without an error code a failed removal would throw from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void ModelTestFolder::Reopen() const {
    Engine::PlayerPrefs::Close();
    Engine::PlayerPrefs::Open(path_);
}

} // namespace ModelTests
