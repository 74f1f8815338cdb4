/*
 * Forks a child that loads a model for one account, fills every record, saves it and is killed by
 * a signal. The parent then opens the same folder and compares the model it reads back with one
 * built in memory. The model passes between the two only through that folder, so the store is
 * closed before the fork and opened separately on each side.
 */
#include <csignal>
#include <filesystem>
#include <random>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/fixtures/FilledModel.h"

namespace {

using Game::Domain::GameModel;

// The filler gives the same content on every call, so this text built in the parent can stand for
// what the child saved. Cash is not part of it: it has a key of its own and is checked separately.
std::string ExpectedText(const std::string& account) {
    GameModel model;
    model.AccountID = account;
    ModelTests::FillAllRecords(model);
    return Engine::JsonRecord::ToJson(model).dump();
}

// The child saves and is killed the moment Save returns: no destructor, no close, no exit
// handler runs. Whatever Save promised must already be on disk.
TEST(GameModelDurability, ModelSavedRightBeforeAKillIsReadBackWhole) {
    std::random_device device;
    // Chosen before the fork, so both processes use the same random suffix.
    const auto folder =
        std::filesystem::temp_directory_path() / ("hotel-durability-" + std::to_string(device()));
    Engine::PlayerPrefs::Close(); // the child must not inherit an open database
    Engine::Application::SetPersistentDataPath({});

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Engine::Application::SetPersistentDataPath(folder);
        Engine::PlayerPrefs::Open(folder);
        GameModel::SetLoginAccountSource([] { return std::optional<std::string>("survivor"); });
        Game::Config::GameConfig config;
        auto model = GameModel::Load(config);
        ModelTests::FillAllRecords(*model);
        model->SetCash(4321);
        model->Save();
        raise(SIGKILL);
        _exit(3); // never reached
    }

    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended without being killed, status " << status;
    // A crash in the child also counts as signalled; the signal number tells it from the raise
    // after Save.
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    Engine::Application::SetPersistentDataPath(folder);
    Engine::PlayerPrefs::Open(folder);
    // With no login source the account name can only come from what the child stored.
    GameModel::SetLoginAccountSource({});
    Game::Config::GameConfig config;
    auto model = GameModel::Load(config);
    EXPECT_EQ(model->AccountID, "survivor") << "the offline start keeps the last account";
    EXPECT_EQ(Engine::JsonRecord::ToJson(*model).dump(), ExpectedText("survivor"));
    EXPECT_EQ(model->Cash(), 4321);
    EXPECT_EQ(model->KnapsackStorage().Slots.size(), 10u);

    Engine::PlayerPrefs::Close();
    Engine::Application::SetPersistentDataPath({});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace
