/*
 * Loads clips by resource path through AudioResources and checks that repeated loads share one
 * clip and that failures give null. One test reads the project's own content, the other a
 * temporary root with a broken file. The resource root and the clip cache are static, so the
 * fixture puts the root back and empties the cache around each test.
 */
#include "engine/audio/AudioResources.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include "BuildPaths.h"

namespace {

namespace fs = std::filesystem;

class AudioResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        // A clip cached by an earlier test could otherwise be returned for the same path under a
        // different root.
        Engine::AudioResources::ClearCache();
        previousRoot_ = Engine::Resources::Root();
    }
    void TearDown() override {
        Engine::Resources::SetRoot(previousRoot_);
        Engine::AudioResources::ClearCache();
        // temp_ stays empty unless TempRoot was called, so nothing is deleted for tests that read
        // the project's content.
        if (!temp_.empty()) fs::remove_all(temp_);
    }
    fs::path TempRoot() {
        temp_ = fs::temp_directory_path() / ("audio_resources_" + std::to_string(std::random_device{}()));
        fs::create_directories(temp_ / "Audios");
        return temp_;
    }

    fs::path previousRoot_;
    fs::path temp_;
};

TEST_F(AudioResourcesTest, AClipIsReadOnceAndShared) {
    Engine::Resources::SetRoot(fs::path(HOTEL_SOURCE_DIR) / "content" / "resources");
    auto first = Engine::AudioResources::Load("Audios/com_btn");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "com_btn");
    // Compares the pointers: the second load must return the same object, not an equal copy.
    EXPECT_EQ(Engine::AudioResources::Load("Audios/com_btn"), first);
}

TEST_F(AudioResourcesTest, MissingIsNullQuietlyAndMalformedIsNullWithAnError) {
    const fs::path root = TempRoot();
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(root / "Audios" / "broken.wav") << "not a sound";
    Engine::Resources::SetRoot(root);
    Engine::LogCapture log;
    EXPECT_FALSE(Engine::AudioResources::Load("Audios/absent"));
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_FALSE(Engine::AudioResources::Load("Audios/broken"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "broken"));
}

} // namespace
